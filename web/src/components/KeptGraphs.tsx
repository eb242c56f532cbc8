import { useEffect, useRef } from 'preact/hooks';

import type { KeptGraphInfo } from '../core';
import type { LessonStore } from '../lessonStore';
import { type GraphSize, preparedCanvas } from '../pictures';

// 「グラフを残す」: the graphs the document keeps, side by side under the lesson, each with the caption
// the core gives it (its kind and class width), so that a pupil can compare widths.
interface Props {
  kept: KeptGraphInfo[];
  store: LessonStore;
  // The size the graph has on screen, which the kept ones are drawn at.
  size: GraphSize;
}

// Kept graphs are shown small, and drawn with twice the pixels so that they stay sharp.
const keptScale = 2;

export function KeptGraphs({ kept, store, size }: Props) {
  if (kept.length === 0) return null;
  return (
    <section class="kept-graphs" aria-label="残したグラフ">
      {kept.map(({ id, caption }) => (
        <figure key={id}>
          <KeptGraph id={id} caption={caption} store={store} {...size} />
          <figcaption>
            {caption}
            <button
              type="button"
              aria-label={`${caption} を消す`}
              onClick={() => store.run((lesson) => lesson.removeKeptGraph(id))}
            >
              ×
            </button>
          </figcaption>
        </figure>
      ))}
    </section>
  );
}

function KeptGraph({
  id,
  caption,
  store,
  width,
  height,
}: { id: number; caption: string; store: LessonStore } & GraphSize) {
  const canvas = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    const context = preparedCanvas(canvas.current!, { width, height }, keptScale);
    store.query((lesson) => lesson.paintKeptGraph(id, context, width, height));
  }, [store, id, width, height]);
  return <canvas ref={canvas} role="img" aria-label={caption} />;
}
