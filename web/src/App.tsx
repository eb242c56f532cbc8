import { useEffect, useState } from 'preact/hooks';

import { Lesson } from './Lesson';
import type { Started } from './startLesson';

const startFailure = 'プログラムを開始できませんでした。ページを再読み込みしてください。';

// The lesson once the WebAssembly core has started, and a message if it could not start.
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
  return started && <Lesson started={started} />;
}
