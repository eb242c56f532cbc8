import type { RefObject } from 'preact';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

import type { LessonState } from '../core';
import type { LessonStore } from '../lessonStore';
import { type GraphSize, preparedCanvas } from '../pictures';

// The document's graph on the screen, sharp at any pixel ratio, painted again with every new state of
// the document. The core draws it at a size of its own (CSS pixels) and the canvas shows that enlarged
// to fill its room: on a projector, and more with 大きな文字, the labels grow with the graph.
// `drawnSize` tells others that size, for saving, keeping and printing the graph as the pupil sees it.
interface Props {
  store: LessonStore;
  state: LessonState;
  largeText: boolean;
  drawnSize: RefObject<GraphSize>;
}

// Up to this width the graph is drawn at the canvas's own size; wider canvases enlarge it.
const naturalWidth = 720;
const largeTextFactor = 1.5;

export function GraphCanvas({ store, state, largeText, drawnSize }: Props) {
  const canvas = useRef<HTMLCanvasElement>(null);
  // The canvas gets its pixels with the first graph: an empty one costs nothing at start-up.
  const painted = useRef(false);
  const [room, setRoom] = useState({ width: 0, height: 0 });
  useLayoutEffect(() => {
    const element = canvas.current!;
    const measure = () => setRoom({ width: element.clientWidth, height: element.clientHeight });
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  useEffect(() => {
    if (room.width === 0) return;
    const enlargement = Math.max(1, room.width / naturalWidth) * (largeText ? largeTextFactor : 1);
    const size = { width: Math.round(room.width / enlargement), height: Math.round(room.height / enlargement) };
    drawnSize.current = size;
    if (!state.hasGraph && !painted.current) return;
    painted.current = true;
    const context = preparedCanvas(canvas.current!, size, (room.width / size.width) * (window.devicePixelRatio || 1));
    if (state.hasGraph) store.query((lesson) => lesson.paintGraph(context, size.width, size.height));
  }, [store, state, room, largeText, drawnSize]);
  return <canvas ref={canvas} aria-label="グラフ" role="img" />;
}
