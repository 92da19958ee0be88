// The page's side of starting the program, run before it: a note in the page when it cannot
// start, and on a page of the served site (one that names its manifest) the service worker
// that keeps the site for playing with no network.
Module['onAbort'] = function() {
  var Note = document.createElement('p');
  Note.className = 'zlyhanie';
  Note.textContent = 'Hru sa nepodarilo spustiť.';
  document.getElementById(Module['page'].host).replaceChildren(Note);
};
if (document.querySelector('link[rel=manifest]') && 'serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js');
}
