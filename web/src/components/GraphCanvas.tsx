import type { RefObject } from 'preact';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

import type { LessonState } from '../core';
import { fittedGraphHeight, followGraph, keepGraphInSight } from '../graphView';
import type { LessonStore } from '../lessonStore';
import { type GraphSize, preparedCanvas } from '../pictures';

// The document's graph on the screen, sharp at any pixel ratio, painted again with every new state of
// the document. The canvas takes its part's width and the height that keeps it in the window with the
// table's header row (graphView). The core draws the graph at a size of its own (CSS pixels) and the
// canvas shows that enlarged to fill its room: on a projector the labels grow with the graph.
// `drawnSize` tells others that size, for saving, keeping and printing the graph as the pupil sees it.
interface Props {
  store: LessonStore;
  state: LessonState;
  largeText: boolean;
  drawnSize: RefObject<GraphSize>;
  canvasRef: RefObject<HTMLCanvasElement | null>;
}

// Up to this width the graph is drawn at the canvas's own size; wider canvases enlarge it.
const naturalWidth = 720;
// The graph is at most 3/4 as tall as it is wide. With 大きな文字 it may be 9/10 as tall, and its texts
// are drawn larger: the core sizes them for the size it draws at (by the smaller of width / 289 and
// height / 225), so enlarging the drawing alone would not enlarge them; the canvas is asked for the
// fonts themselves larger (pictures.ts), and the core measures them so. The numbers under the axis
// have the lowest 7 % of the height: a tenth larger fits there on any graph, and up to 1.4 times the
// height over the width on a graph whose texts follow its width, a quarter on one of 9/10.
const usualShape = 3 / 4;
const largeTextShape = 9 / 10;
const largeTexts = { least: 1.1, most: 1.25, perShape: 1.4 };
function largeTextScale(room: GraphSize): number {
  const fitting = (largeTexts.perShape * room.height) / room.width;
  return Math.min(Math.max(fitting, largeTexts.least), largeTexts.most);
}

export function GraphCanvas({ store, state, largeText, drawnSize, canvasRef: canvas }: Props) {
  // The canvas gets its pixels with the first graph: an empty one costs nothing at start-up.
  const painted = useRef(false);
  const [room, setRoom] = useState({ width: 0, height: 0 });
  // Another text size moves the graph: a graph shown is kept in sight while the screen settles.
  const graphShown = useRef(false);
  graphShown.current = state.hasGraph;
  useEffect(() => {
    if (graphShown.current) keepGraphInSight(canvas.current!);
  }, [largeText, canvas]);
  useLayoutEffect(() => {
    const element = canvas.current!;
    const fit = () => {
      element.style.height = `${fittedGraphHeight(element, largeText ? largeTextShape : usualShape)}px`;
      followGraph(element);
      const { clientWidth: width, clientHeight: height } = element;
      setRoom((old) => (old.width === width && old.height === height ? old : { width, height }));
    };
    // The room follows the canvas's width and whatever moves the table above or beside it.
    const observer = new ResizeObserver(fit);
    observer.observe(element);
    observer.observe(element.closest('main')!);
    window.addEventListener('resize', fit);
    return () => {
      observer.disconnect();
      window.removeEventListener('resize', fit);
    };
  }, [canvas, largeText]);
  useEffect(() => {
    if (room.width === 0) return;
    const enlargement = Math.max(1, room.width / naturalWidth);
    const size = { width: Math.round(room.width / enlargement), height: Math.round(room.height / enlargement) };
    drawnSize.current = size;
    if (!state.hasGraph && !painted.current) return;
    painted.current = true;
    const scale = (room.width / size.width) * (window.devicePixelRatio || 1);
    const context = preparedCanvas(canvas.current!, size, scale, largeText ? largeTextScale(room) : 1);
    if (state.hasGraph) store.query((lesson) => lesson.paintGraph(context, size.width, size.height));
  }, [store, state, room, largeText, drawnSize, canvas]);
  return <canvas ref={canvas} aria-label="グラフ" role="img" />;
}
