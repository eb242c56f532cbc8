// The browser module's lesson session under node: a lesson through the bindings gives the table and
// values the native batch mode prints, a column choice comes back as a question, errors as messages.
//   VARNOKA=build/src/varnoka node --test tests/web/
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const folder = path.resolve(process.env.VARNOKA_WASM_DIR ?? path.join(root, 'build-wasm', 'web'));
const native = path.resolve(root, process.env.VARNOKA ?? 'build/src/varnoka');
const heights = path.join(root, 'examples', 'heights_cm.dat');

// emscripten's ES module glue reads its .wasm with fetch in node too, and asks for require and
// __dirname: it is handed its bytes and given both.
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = folder;
const { default: createVarnoka } = await import(path.join(folder, 'varnoka_core.mjs'));
const core = await createVarnoka({ wasmBinary: readFileSync(path.join(folder, 'varnoka_core.wasm')) });

const encoder = new TextEncoder();
const inputs = (more) => ({ count: '', tickStep: 5, graphKind: 0, ...more });

function nativeLines(args) {
  const result = spawnSync(native, args, { env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' });
  assert.equal(result.status, 0, result.stderr);
  return result.stdout.replace(/\n$/, '').split('\n').map((line) => line.split('\t'));
}

test('a lesson gives the numbers of the native batch mode', () => {
  const session = new core.LessonSession();
  const loaded = session.load(readFileSync(heights), 'heights_cm.dat', -1);
  assert.equal(loaded.error, undefined);
  const count = String(session.firstSet().count);
  const classes = { firstBound: loaded.firstBound, width: loaded.width, count, relative: true, cumulative: true };
  assert.deepEqual(session.buildTable(inputs(classes)), { built: true, warnings: [] });
  const table = nativeLines(['--table', '--relative', '--cumulative', heights]);
  assert.deepEqual(session.tableRows(), table);
  const values = nativeLines(['--summary', '--table', '--relative', '--cumulative', heights]);
  const rows = session.valueRows().map(({ label, text }) => [label, text]);
  assert.deepEqual(rows, values.slice(1, rows.length + 1));
  assert.equal(session.valueTexts(0, 3).length, 3);

  assert.equal(session.hasGraph(), false);
  session.drawGraph(inputs({ ...classes, graphKind: 1, markers: true }));
  assert.equal(session.hasGraph(), true);
  const svg = session.graphSvg(289, 225);
  assert.match(svg, /^<\?xml|^<svg/);
  assert.match(svg, /<text [^>]*>130<\/text>/);
  session.delete();
});

test('a file of several columns asks for one, then loads it', () => {
  const session = new core.LessonSession();
  const csv = encoder.encode('出席番号,身長,体重\n1,150.5,40\n2,148,38.5\n3,155,44\n');
  const question = session.load(csv, 'class.csv', -1);
  assert.deepEqual(question.columns.map((column) => [column.name, column.runningNumbers]),
    [['出席番号', true], ['身長', false], ['体重', false]]);
  const loaded = session.load(csv, 'class.csv', 1);
  assert.deepEqual(session.firstSet(), { count: 3, name: 'class', source: 'class.csv', column: '身長' });
  assert.equal(loaded.warnings.length, 0);
  session.delete();
});

test('errors come back as the messages of the desktop', () => {
  const session = new core.LessonSession();
  assert.deepEqual(session.load(encoder.encode('記録\n1\nx\n'), 'words.dat', -1),
    { error: '3 行目の「x」は数ではありません。' });
  assert.deepEqual(session.loadComparison(encoder.encode('1\n'), 'b.dat', -1, inputs({})),
    { error: 'まず比較のもとになるデータを読み込んでください' });
  session.load(encoder.encode('1\n2\n3\n'), 'a.dat', -1);
  assert.match(session.buildTable(inputs({ firstBound: '1', width: '0', count: '3' })).error, /階級の幅/);
  assert.equal(session.tableRows(), null);
  session.delete();
});
