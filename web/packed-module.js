// The program's code, gzipped and written in base64 into the page that holds it: the browser
// unpacks it and compiles it as it unpacks, while the glue after this script is still read.
(function() {
  var Packed = atob('@KOD@');
  var Bytes = new Uint8Array(Packed.length);
  for (var I = 0; I < Packed.length; ++I) {
    Bytes[I] = Packed.charCodeAt(I);
  }
  var Code = new Blob([Bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  var Compiled = WebAssembly.compileStreaming(
      new Response(Code, {headers: {'Content-Type': 'application/wasm'}}));
  Module.instantiateWasm = function(Imports, Ready) {
    Compiled.then(function(Compiled) {
      return WebAssembly.instantiate(Compiled, Imports).then(function(Instance) {
        Ready(Instance, Compiled);
      });
    }).catch(function(Why) {
      console.error('The program could not start: ' + Why);
      Module.onAbort(Why);
    });
    return {};
  };
})();
