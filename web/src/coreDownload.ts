import wasmUrl from '@core/varnoka_core.wasm?url';

// The core's WebAssembly, fetched and compiled from the first line the app's script runs: the browser
// compiles it on its own threads while the rest of the script is evaluated, instead of after it.
// A server that does not label .wasm as application/wasm refuses the streaming compile; the bytes are
// then compiled whole.
async function compile(): Promise<WebAssembly.Module> {
  try {
    return await WebAssembly.compileStreaming(fetch(wasmUrl));
  } catch {
    return WebAssembly.compile(await (await fetch(wasmUrl)).arrayBuffer());
  }
}

export const compiledCore = compile();
