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
const wasmBinary = readFileSync(path.join(folder, 'varnoka_core.wasm'));
const core = await createVarnoka({ wasmBinary });
// A second instance, as the browser's worker has: files are read there and handed to `core`'s sessions.
const worker = await createVarnoka({ wasmBinary });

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

// A file read by the worker's instance, its bytes appended in parts as the worker reads a file.
function readInParts(bytes, read) {
  const reader = new worker.DataFileReader();
  assert.deepEqual(reader.reserve(bytes.length), {});
  for (let start = 0; start < bytes.length; start += 7) reader.append(bytes.subarray(start, start + 7));
  const answer = read(reader);
  reader.delete();
  return answer;
}

// Data read in one instance and taken by another one's session load exactly as a direct load: values,
// their texts, column, unit, warnings and the classes proposed, as the first set and as the compared one.
test('data read by a reader and handed over load as a direct load', () => {
  const files = [
    ['heights_cm.dat', readFileSync(heights), -1],
    ['mixed.dat', encoder.encode('記録（秒）\n9.0\n 3\n１５２．３\n1e3\n合計,0\n8\n'), -1],
    ['class.csv', encoder.encode('出席番号,身長(cm),体重\n1,150.50,40\n2,欠席,38.5\n3,155,44\n'), 1],
  ];
  for (const [name, bytes, column] of files) {
    const direct = new core.LessonSession();
    const handed = new core.LessonSession();
    const read = () => readInParts(bytes, (reader) => reader.read(column)).data;
    assert.deepEqual(handed.takeLoaded(read(), name), direct.load(bytes, name, column), name);
    assert.deepEqual(handed.firstSet(), direct.firstSet(), name);
    const count = direct.firstSet().count;
    assert.deepEqual(handed.valueTexts(0, count), direct.valueTexts(0, count), name);
    assert.deepEqual(handed.takeComparison(read(), name, inputs({})),
      direct.loadComparison(bytes, name, column, inputs({})), name);
    assert.deepEqual(handed.valuesGrid(), direct.valuesGrid(), name);
    direct.delete();
    handed.delete();
  }
  const [, csv] = files[2];
  assert.deepEqual(readInParts(csv, (reader) => reader.read(-1)).columns.map((column) => column.name),
    ['出席番号', '身長(cm)', '体重']);
  assert.deepEqual(readInParts(encoder.encode('記録\n1\nx\n'), (reader) => reader.read(-1)),
    { error: '3 行目の「x」は数ではありません。' });
});

test('parts that do not fit together are refused with a message', () => {
  const session = new core.LessonSession();
  const data = readInParts(encoder.encode('9.0\n1\n'), (reader) => reader.read(-1)).data;
  assert.deepEqual(session.takeLoaded({ ...data, keptIndices: new Uint32Array([5]) }, 'a.dat'),
    { error: '範囲チェックエラー' });
  assert.equal(session.firstSet().count, 0);
  session.delete();
});

// A lesson file read in one instance opens in another as it was saved; one the core cannot read, even
// through an exception of a library (a number nlohmann/json cannot hold), answers a Japanese message.
test('lesson files read by a reader open as saved, or say why not', () => {
  const saved = new core.LessonSession();
  saved.load(readFileSync(heights), 'heights_cm.dat', -1);
  const classes = { firstBound: '130', width: '5', count: '40', relative: true, graphKind: 1 };
  saved.drawGraph(inputs(classes));
  const text = encoder.encode(saved.saveLesson(inputs(classes), '問題'));
  const opened = new core.LessonSession();
  const answer = opened.takeLesson(readInParts(text, (reader) => reader.readLesson('h.varnoka')).lesson);
  assert.equal(answer.problem, '問題');
  assert.equal(answer.inputs.graphKind, 1);
  assert.deepEqual(opened.tableRows(), saved.tableRows());
  assert.deepEqual(opened.firstSet(), saved.firstSet());
  assert.equal(opened.hasGraph(), true);

  const overflow = encoder.encode(new TextDecoder().decode(text).replace('"130"', '1e400'));
  const refused = readInParts(overflow, (reader) => reader.readLesson('h.varnoka'));
  assert.match(refused.error, /^[^\x00-\x7f]/, refused.error);
  assert.doesNotMatch(refused.error, /WebAssembly|object/);
  saved.delete();
  opened.delete();
});
