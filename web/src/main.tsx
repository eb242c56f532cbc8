// First, so that the core's download and compiling start before anything else runs.
import { compiledCore } from './coreDownload';

import { render } from 'preact';

import { App } from './App';
import { startCore } from './core';
import type { DeviceStorage } from './lessonStore';
import { startLesson } from './startLesson';
import './style.css';

// The browser's storage for the remembered choices; where it refuses even to be reached (cookies
// blocked), nothing is remembered.
function pageStorage(): DeviceStorage {
  try {
    return localStorage;
  } catch {
    return { getItem: () => null, setItem: () => undefined };
  }
}

const whenStarted = startCore(compiledCore).then((core) => startLesson(core, compiledCore, pageStorage()));
render(<App whenStarted={whenStarted} />, document.getElementById('app')!);

// The built app keeps its files in a service worker (sw.js next to index.html) so that it opens
// offline after the first visit; `vite dev` serves the sources and has no worker. It is registered
// once the lesson can start, so that its copying of every file does not slow the first start.
if (import.meta.env.PROD && 'serviceWorker' in navigator) {
  const register = () =>
    navigator.serviceWorker.register('./sw.js').catch((error: unknown) => {
      // Without https (or localhost) browsers refuse workers; the app still works online.
      console.warn('service worker not registered:', error);
    });
  void whenStarted.then(register, register);
}
