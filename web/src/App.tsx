import { useEffect, useState } from 'preact/hooks';

import { Lesson, type Started } from './Lesson';

// The lesson at once, its commands as soon as the WebAssembly core has started; a message if this
// browser cannot run the core.
export function App({ whenStarted }: { whenStarted: Promise<Started> }) {
  const [started, setStarted] = useState<Started | null>(null);
  const [failed, setFailed] = useState(false);
  useEffect(() => void whenStarted.then(setStarted, () => setFailed(true)), [whenStarted]);
  if (failed) return <p role="alert">このブラウザでは Varnoka を動かせません。新しいブラウザで開いてください。</p>;
  return <Lesson started={started} whenStarted={whenStarted} />;
}
