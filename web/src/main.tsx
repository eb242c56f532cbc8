import { render } from 'preact';

import { App } from './App';
import { loadCore } from './core';
import './style.css';

render(<App coreReady={loadCore()} />, document.getElementById('app')!);

// The built app keeps its files in a service worker (sw.js next to index.html) so that it opens
// offline after the first visit; `vite dev` serves the sources and has no worker.
if (import.meta.env.PROD && 'serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('./sw.js').catch((error: unknown) => {
      // Without https (or localhost) browsers refuse workers; the app still works online.
      console.warn('service worker not registered:', error);
    });
  });
}
