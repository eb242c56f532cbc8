import { useEffect, useState } from 'preact/hooks';

import { type Core } from './core';
import { Lesson } from './Lesson';

// The lesson, once the WebAssembly core has started; a message if this browser cannot run it.
export function App({ coreReady }: { coreReady: Promise<Core> }) {
  const [core, setCore] = useState<Core | null>(null);
  const [failed, setFailed] = useState(false);
  useEffect(() => void coreReady.then(setCore, () => setFailed(true)), [coreReady]);
  if (failed) return <p role="alert">このブラウザでは Varnoka を動かせません。新しいブラウザで開いてください。</p>;
  return core ? <Lesson core={core} /> : <p>読み込み中…</p>;
}
