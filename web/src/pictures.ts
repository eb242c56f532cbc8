import type { LessonSession } from './core';

// Pictures of the graph and the table for saving, copying and keeping, drawn by the core on canvases
// of their own: white behind them, as on paper.

export interface GraphSize {
  width: number;
  height: number;
}

// A canvas of `size` CSS pixels backed by `scale` device pixels each, cleared to white, with the
// context scaled so that the core draws in CSS pixels.
export function preparedCanvas(canvas: HTMLCanvasElement, size: GraphSize, scale: number): CanvasRenderingContext2D {
  canvas.width = Math.round(size.width * scale);
  canvas.height = Math.round(size.height * scale);
  const context = canvas.getContext('2d')!;
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.fillStyle = '#fff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.setTransform(scale, 0, 0, scale, 0, 0);
  return context;
}

function pngOf(canvas: HTMLCanvasElement): Promise<Blob> {
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('PNG'))), 'image/png'),
  );
}

// The graph shown, at `size` and `scale` times as many pixels.
export function graphCanvas(session: LessonSession, size: GraphSize, scale: number): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  session.paintGraph(preparedCanvas(canvas, size, scale), size.width, size.height);
  return canvas;
}

// Saved pictures have twice the pixels of the graph on screen: sharp on a printed worksheet.
const savedScale = 2;

export function graphPng(session: LessonSession, size: GraphSize): Promise<Blob> {
  return pngOf(graphCanvas(session, size, savedScale));
}

export function graphSvg(session: LessonSession, size: GraphSize): Blob {
  return new Blob([session.graphSvg(size.width, size.height)], { type: 'image/svg+xml' });
}

// The table as the printed page draws it, at twice its size; null while no table stands.
export function tablePng(session: LessonSession): Promise<Blob> | null {
  const measured = session.paintTable(document.createElement('canvas').getContext('2d')!);
  if (measured.width === 0) return null;
  const canvas = document.createElement('canvas');
  session.paintTable(preparedCanvas(canvas, measured, savedScale));
  return pngOf(canvas);
}

// Offers the blob as a download under `name`: the browser's own save (or its download folder).
export function saveAs(blob: Blob, name: string): void {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}
