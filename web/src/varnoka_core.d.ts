// The glue the WebAssembly build writes; core.ts types the module it starts.
declare module '@core/varnoka_core.mjs' {
  export default function createVarnoka(options: {
    instantiateWasm: (imports: WebAssembly.Imports, started: (instance: WebAssembly.Instance) => void) => object;
  }): Promise<unknown>;
}
