// The page's side of starting the program, run before it: a note in the page when it cannot
// start, saying why where the browser lacks what the program needs, and on a page of the served
// site (one that names its manifest) the service worker that keeps the site for playing with no
// network.
(function() {
  // The smallest module with a vector instruction: a function that returns a v128 constant.
  var Vector = new Uint8Array([
    0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 22, 1, 20, 0, 253, 12,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11]);
  // What the browser lacks, in the player's words; empty when it is something else.
  var Lacking = function() {
    if (typeof WebAssembly != 'object') {
      return 'Tento prehliadač nevie spúšťať WebAssembly, v ktorom je hra napísaná.';
    }
    if (!WebAssembly.validate(Vector)) {
      return 'Tento prehliadač nepozná vektorové inštrukcie WebAssembly (SIMD), ktoré hra ' +
             'potrebuje. Pomôže jeho novšia verzia.';
    }
    if (typeof DecompressionStream == 'undefined' && document.getElementById('modul')) {
      return 'Tento prehliadač nevie rozbaliť hru uloženú v jednom súbore. Pomôže jeho novšia ' +
             'verzia alebo hra zo stránky.';
    }
    return '';
  };
  Module['onAbort'] = function() {
    var Note = function(Text) {
      var Line = document.createElement('p');
      Line.className = 'zlyhanie';
      Line.textContent = Text;
      return Line;
    };
    var Why = Lacking();
    var Host = document.getElementById(Module['page'].host);
    Host.replaceChildren(Note('Hru sa nepodarilo spustiť.'));
    if (Why) {
      Host.appendChild(Note(Why));
    }
  };
})();
if (document.querySelector('link[rel=manifest]') && 'serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js');
}
