import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import { VitePWA } from 'vite-plugin-pwa';

// The core is the WebAssembly build's module; the app imports it and its .wasm (as a URL) through
// @core, and the bundle carries both.
const coreFolder = fileURLToPath(new URL('../build-wasm/web', import.meta.url));

export default defineConfig({
  // Relative URLs everywhere, so that dist/ works from any folder of any server.
  base: './',
  resolve: { alias: { '@core': coreFolder } },
  server: { fs: { allow: ['.', coreFolder] } },
  // The file reads' worker is an ES module, as the core's glue is; every browser the app runs in starts
  // module workers.
  worker: { format: 'es' },
  plugins: [
    // A service worker (dist/sw.js, Workbox) that keeps every file of the build, so that after the
    // first visit the app opens with the network off. The manifest is public/manifest.webmanifest,
    // linked from index.html; main.tsx registers the worker in the built app only.
    VitePWA({
      manifest: false,
      injectRegister: false,
      workbox: {
        // Every file the build writes: the page, the bundle, the core's .wasm, the CSS, the icons
        // and the manifest. Nothing else is cached and nothing is fetched from anywhere else.
        globPatterns: ['**/*'],
        // The .wasm is about half a megabyte; the default limit of 2 MiB leaves little room as it grows.
        maximumFileSizeToCacheInBytes: 16 * 1024 * 1024,
        // A new build has new hashed files and so a new worker: it takes over at once and deletes the
        // files of the old build. An open page is not reloaded (a pupil's data stays on screen); the
        // next visit opens the new build.
        skipWaiting: true,
        clientsClaim: true,
        cleanupOutdatedCaches: true,
        // Any address inside the app's folder opens the page, also offline.
        navigateFallback: 'index.html',
      },
    }),
  ],
});
