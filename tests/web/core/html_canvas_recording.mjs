// HtmlCanvas on a recording 2D context, under node. The WebAssembly build makes the driver module and
// runs this script with it (ctest in build-wasm):
//   node tests/web/core/html_canvas_recording.mjs build-wasm/tests/web/core/html_canvas_test_driver.js

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';
import test from 'node:test';

// The driver is a CommonJS module with its WebAssembly inside (SINGLE_FILE): node's fetch reads no files.
const driver = path.resolve(process.argv[2] ?? 'build-wasm/html_canvas_test_driver.js');
const loadDriver = createRequire(import.meta.url)(driver);
const { HtmlCanvas } = await loadDriver();

const SKY_BLUE = 0xa6caf0;
const RED = 0xff0000;
const BLUE = 0x0000ff;
const NONE = 0xff000000;
const PROPORTIONAL = 'system-ui, "Hiragino Sans", "Noto Sans JP", Meiryo, "Yu Gothic", sans-serif';

// A CanvasRenderingContext2D that records what is set and called. Texts measure 0.55 of the font's
// pixels per UTF-16 unit; the font's box rises a whole size above the baseline and falls a quarter
// below it, unless `withFontBox` is false, as in browsers that do not tell it.
class RecordingContext {
  constructor({ withFontBox = true } = {}) {
    this.calls = [];
    this.withFontBox = withFontBox;
    for (const property of ['fillStyle', 'strokeStyle', 'lineWidth', 'lineCap', 'lineJoin', 'lineDashOffset',
      'font', 'textBaseline']) {
      Object.defineProperty(this, property, { set: (value) => this.calls.push(`${property}=${value}`) });
    }
    for (const method of ['fillRect', 'strokeRect', 'beginPath', 'moveTo', 'lineTo', 'ellipse', 'fill', 'stroke',
      'fillText']) {
      this[method] = (...args) => this.calls.push(`${method}(${args.join(',')})`);
    }
  }

  setLineDash(dashes) {
    this.calls.push(`setLineDash(${dashes.join(',')})`);
  }

  measureText(text) {
    this.calls.push(`measureText(${text})`);
    const pixels = Number.parseInt(this.calls.findLast((call) => call.startsWith('font=')).slice(5));
    const metrics = { width: text.length * pixels * 0.55 };
    if (this.withFontBox) Object.assign(metrics, { fontBoundingBoxAscent: pixels, fontBoundingBoxDescent: pixels / 4 });
    return metrics;
  }
}

// The calls of `draw` on a new canvas, after those of the canvas's set-up.
function callsOf(draw, options) {
  const context = new RecordingContext(options);
  const canvas = new HtmlCanvas(context);
  const setUp = context.calls.length;
  draw(canvas);
  canvas.delete();
  return context.calls.slice(setUp);
}

test('the canvas sets up one-pixel lines with butt ends and texts on their baseline', () => {
  const context = new RecordingContext();
  new HtmlCanvas(context).delete();
  assert.deepEqual(context.calls,
    ['lineWidth=1', 'lineCap=butt', 'lineJoin=miter', 'lineDashOffset=0', 'textBaseline=alphabetic']);
});

test('shapes cover the pixels of the Qt canvas', () => {
  const cases = [
    ['filled rectangle, outline through the border pixels\' centres', (c) => {
      c.setBrush(SKY_BLUE);
      c.drawRect(2, 3, 10, 8);
    }, ['fillStyle=#a6caf0', 'fillRect(2,3,8,5)', 'strokeStyle=#000000', 'setLineDash()', 'strokeRect(2.5,3.5,7,4)']],
    ['rectangle one pixel wide is all outline', (c) => {
      c.setPen(RED, false);
      c.drawRect(5, 3, 6, 8);
    }, ['fillStyle=#ff0000', 'fillRect(5,3,1,5)']],
    ['fill, corners either way round', (c) => {
      c.setBrush(SKY_BLUE);
      c.fillRect(10, 8, 2, 3);
    }, ['fillStyle=#a6caf0', 'fillRect(2,3,8,5)']],
    ['disc', (c) => {
      c.setBrush(SKY_BLUE);
      c.drawEllipse(1, 1, 12, 12);
    }, ['beginPath()', `ellipse(6.5,6.5,5,5,0,0,${2 * Math.PI})`, 'fillStyle=#a6caf0', 'fill()',
      'strokeStyle=#000000', 'setLineDash()', 'stroke()']],
    ['ring under no brush', (c) => {
      c.setBrush(NONE);
      c.drawEllipse(1, 1, 12, 12);
    }, ['beginPath()', `ellipse(6.5,6.5,5,5,0,0,${2 * Math.PI})`, 'strokeStyle=#000000', 'setLineDash()', 'stroke()']],
    ['line leftwards without its end point', (c) => {
      c.drawLine(10, 1, 1, 1);
    }, ['beginPath()', 'moveTo(11,1.5)', 'lineTo(2,1.5)', 'strokeStyle=#000000', 'setLineDash()', 'stroke()']],
    ['dotted line, its gaps in the solid brush\'s colour', (c) => {
      c.setPen(BLUE, true);
      c.setBrush(RED);
      c.drawLine(43, 202, 43, 22);
    }, ['beginPath()', 'moveTo(43.5,203)', 'lineTo(43.5,23)', 'strokeStyle=#ff0000', 'setLineDash()', 'stroke()',
      'strokeStyle=#0000ff', 'setLineDash(1)', 'stroke()']],
    ['dotted slanted line, a dot every step', (c) => {
      c.setPen(0, true);
      c.setBrush(NONE);
      c.drawLine(0, 0, 3, 4);
    }, ['beginPath()', 'moveTo(0.125,0)', 'lineTo(3.125,4)', 'strokeStyle=#000000', 'setLineDash(1.25)', 'stroke()']],
    ['nothing for an empty box or a line to its start', (c) => {
      c.drawRect(5, 3, 5, 8);
      c.drawLine(4, 4, 4, 4);
    }, []],
  ];
  for (const [name, draw, calls] of cases) assert.deepEqual(callsOf(draw), calls, name);
});

test('texts stand on their box with the baseline an ascent below the top', () => {
  const cases = [
    ['9 points on a solid brush', (c) => {
      c.setFont('ＭＳ Ｐゴシック', 9, RED);
      c.drawText(1, 2, '度数');
    }, [`font=12px ${PROPORTIONAL}`, 'measureText()', 'measureText(度数)', 'fillStyle=#ffffff', 'fillRect(1,2,13,15)',
      'fillStyle=#ff0000', 'fillText(度数,1,14)']],
    ['fixed-pitch face under no brush, no colour is black', (c) => {
      c.setBrush(NONE);
      c.setFont('ＭＳ ゴシック', 14, NONE);
      c.drawText(0, 0, '1');
    }, ['font=19px IPAGothic, "Noto Sans Mono CJK JP", monospace', 'measureText()', 'fillStyle=#000000',
      'fillText(1,0,19)']],
  ];
  for (const [name, draw, calls] of cases) assert.deepEqual(callsOf(draw), calls, name);
});

test('texts measure in the context, lines by the font box or else by the IPA fonts', () => {
  const measures = (options) => {
    let result;
    callsOf((c) => {
      c.setFont('ＭＳ Ｐゴシック', 9, 0);
      result = [c.textWidth('度数'), c.textHeight('度数'), c.unitsPerInch()];
    }, options);
    return result;
  };
  assert.deepEqual(measures(), [13, 15, 96]);
  assert.deepEqual(measures({ withFontBox: false }), [13, 13, 96]);
});
