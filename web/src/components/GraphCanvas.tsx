import { useEffect, useRef } from 'preact/hooks';

import type { LessonSession } from '../core';

// The session's graph painted at the canvas's CSS size, sharp on screens of any pixel ratio. A new
// `drawing` number paints it again.
interface Props {
  session: LessonSession;
  drawing: number;
}

export function GraphCanvas({ session, drawing }: Props) {
  const canvas = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    const element = canvas.current!;
    const ratio = window.devicePixelRatio || 1;
    const { clientWidth: width, clientHeight: height } = element;
    element.width = Math.round(width * ratio);
    element.height = Math.round(height * ratio);
    const context = element.getContext('2d')!;
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.clearRect(0, 0, width, height);
    if (session.hasGraph()) session.paintGraph(context, width, height);
  }, [session, drawing]);
  return <canvas ref={canvas} aria-label="グラフ" role="img" />;
}
