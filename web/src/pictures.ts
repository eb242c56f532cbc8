import type { DrawingContext, Lesson } from './core';

// Pictures of the graph and the table for saving, copying and keeping, drawn by the core on canvases
// of their own: white behind them, as on paper.

export interface GraphSize {
  width: number;
  height: number;
}

type PictureCanvas = HTMLCanvasElement | OffscreenCanvas;

// A canvas of `size` CSS pixels backed by `scale` device pixels each, cleared to white, with the
// context scaled so that the core draws in CSS pixels, and its texts `textScale` times as large as the
// core asks for.
export function preparedCanvas(canvas: PictureCanvas, size: GraphSize, scale: number, textScale = 1): DrawingContext {
  canvas.width = Math.round(size.width * scale);
  canvas.height = Math.round(size.height * scale);
  const context = canvas.getContext('2d') as DrawingContext;
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.fillStyle = '#fff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.setTransform(scale, 0, 0, scale, 0, 0);
  return textScale === 1 ? context : withTextScaled(context, textScale);
}

// The context with every font it is given ("12px …") made `textScale` times as large; texts are measured
// in the same fonts, so the core makes room for them as it draws.
function withTextScaled(context: DrawingContext, textScale: number): DrawingContext {
  return new Proxy(context, {
    get(target, property) {
      const value: unknown = Reflect.get(target, property, target);
      return typeof value === 'function' ? value.bind(target) : value;
    },
    set(target, property, value) {
      const scaled =
        property === 'font' && typeof value === 'string'
          ? value.replace(/^(\d+(?:\.\d+)?)px/, (_, pixels: string) => `${Number(pixels) * textScale}px`)
          : value;
      return Reflect.set(target, property, scaled, target);
    },
  });
}

// Pictures made into files are drawn off the page where the browser can: an OffscreenCanvas encodes its
// PNG at once, while Chromium waits for an idle moment (a second or more after a click) to encode a
// page canvas's toBlob.
function canvasForPng(): PictureCanvas {
  return typeof OffscreenCanvas === 'undefined' ? document.createElement('canvas') : new OffscreenCanvas(1, 1);
}

function pngOf(canvas: PictureCanvas): Promise<Blob> {
  if (!('toBlob' in canvas)) return canvas.convertToBlob({ type: 'image/png' });
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('PNG'))), 'image/png'),
  );
}

// Saved pictures have twice the pixels of the graph on screen: sharp on a printed worksheet.
const savedScale = 2;

// The graph shown, as a PNG of `size` at twice as many pixels.
export function graphPng(lesson: Lesson, size: GraphSize): Promise<Blob> {
  const canvas = canvasForPng();
  lesson.paintGraph(preparedCanvas(canvas, size, savedScale), size.width, size.height);
  return pngOf(canvas);
}

export function graphSvg(lesson: Lesson, size: GraphSize): Blob {
  return new Blob([lesson.graphSvg(size.width, size.height)], { type: 'image/svg+xml' });
}

// The table as the printed page draws it, at twice its size; null while no table stands.
export function tablePng(lesson: Lesson): Promise<Blob> | null {
  const canvas = canvasForPng();
  const measured = lesson.paintTable(preparedCanvas(canvas, { width: 1, height: 1 }, 1));
  if (measured.width === 0) return null;
  lesson.paintTable(preparedCanvas(canvas, measured, savedScale));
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
