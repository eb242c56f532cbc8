import { useEffect, useState } from 'preact/hooks';

import { Lesson } from './Lesson';
import type { Started } from './startLesson';

// Written here rather than taken from the core: they show while the core is not running.
const startFailure = 'プログラムを開始できませんでした。ページを再読み込みしてください。';
const starting = '準備しています…';

// The lesson once the WebAssembly core has started; until then a line saying it is on its way, so that a
// slow device never shows an empty page, and a message if it could not start.
export function App({ whenStarted }: { whenStarted: Promise<Started> }) {
  const [started, setStarted] = useState<Started | null>(null);
  const [failed, setFailed] = useState(false);
  useEffect(() => {
    whenStarted.then(setStarted, (error: unknown) => {
      console.error(error);
      setFailed(true);
    });
  }, [whenStarted]);
  if (failed) return <p role="alert">{startFailure}</p>;
  if (!started) return <p role="status">{starting}</p>;
  return <Lesson started={started} />;
}
