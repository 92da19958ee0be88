// Loads the program's module gzipped, unpacked by the browser's DecompressionStream and compiled
// as it unpacks, while the rest of the glue is still being read: from the page itself (a page
// that holds the program carries the module in base64 in its element #modul) or fetched from
// beside the program's script (NAME.wasm-gzip beside NAME.js). Without DecompressionStream the
// glue fetches the module as it is from beside the page; a page that holds the program has no
// such module, and says that the game could not start.
(function() {
  var Inside = document.getElementById('modul');
  var Script = document.currentScript;
  function Fail(Why) {
    console.error('The program could not start: ' + Why);
    if (Module.onAbort) {
      Module.onAbort(Why);
    }
  }
  if (typeof DecompressionStream == 'undefined') {
    if (Inside) {
      Module.instantiateWasm = function() {
        Fail('the browser cannot unpack the program (no DecompressionStream)');
        return {};
      };
    }
    return;
  }
  var Packed;
  if (Inside) {
    var Text = atob(Inside.textContent.trim());
    var Bytes = new Uint8Array(Text.length);
    for (var I = 0; I < Text.length; ++I) {
      Bytes[I] = Text.charCodeAt(I);
    }
    Packed = Promise.resolve(new Blob([Bytes]).stream());
  } else {
    var Beside = Script.src.replace(/\.js(\?.*)?$/, '.wasm-gzip');
    Packed = fetch(Beside).then(function(Answer) {
      if (!Answer.ok) {
        throw new Error(Beside + ': ' + Answer.status);
      }
      return Answer.body;
    });
  }
  var Compiled = Packed.then(function(Body) {
    var Code = Body.pipeThrough(new DecompressionStream('gzip'));
    return WebAssembly.compileStreaming(
        new Response(Code, {headers: {'Content-Type': 'application/wasm'}}));
  });
  Module.instantiateWasm = function(Imports, Ready) {
    Compiled.then(function(Compiled) {
      return WebAssembly.instantiate(Compiled, Imports).then(function(Instance) {
        Ready(Instance, Compiled);
      });
    }).catch(Fail);
    return {};
  };
})();
