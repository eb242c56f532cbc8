import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';

// The core is the WebAssembly build's module; the app imports it and its .wasm (as a URL) through
// @core, and the bundle carries both.
const coreFolder = fileURLToPath(new URL('../build-wasm/web', import.meta.url));

export default defineConfig({
  resolve: { alias: { '@core': coreFolder } },
  server: { fs: { allow: ['.', coreFolder] } },
});
