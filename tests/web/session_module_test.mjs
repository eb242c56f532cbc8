// The browser module's lesson document under node: a lesson through the bindings gives the table and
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
// A second instance, as the browser's worker has: files are read there and handed to `core`'s lessons.
const worker = await createVarnoka({ wasmBinary });

const encoder = new TextEncoder();

function nativeLines(args) {
  const result = spawnSync(native, args, { env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' });
  assert.equal(result.status, 0, result.stderr);
  return result.stdout.replace(/\n$/, '').split('\n').map((line) => line.split('\t'));
}

test('a lesson gives the numbers of the native batch mode', () => {
  const lesson = new core.Lesson();
  assert.deepEqual(lesson.load(readFileSync(heights), 'heights_cm.dat', -1), { warnings: [] });
  assert.deepEqual(lesson.changeInputs({ relative: true, cumulative: true }), { warnings: [] });
  assert.deepEqual(lesson.buildTable(), { warnings: [] });
  const table = nativeLines(['--table', '--relative', '--cumulative', heights]);
  assert.deepEqual(lesson.state().tableRows, table);
  const values = nativeLines(['--summary', '--table', '--relative', '--cumulative', heights]);
  const rows = lesson.state().valueRows.map(({ label, text }) => [label, text]);
  assert.deepEqual(rows, values.slice(1, rows.length + 1));
  assert.equal(lesson.valueTexts(0, 3).length, 3);

  assert.equal(lesson.state().hasGraph, false);
  lesson.changeInputs({ graphKind: 1, markers: true });
  lesson.drawGraph();
  assert.equal(lesson.state().hasGraph, true);
  const svg = lesson.graphSvg(289, 225);
  assert.match(svg, /^<\?xml|^<svg/);
  assert.match(svg, /<text [^>]*>130<\/text>/);
  lesson.delete();
});

test('a file of several columns asks for one, then loads it', () => {
  const lesson = new core.Lesson();
  const csv = encoder.encode('出席番号,身長,体重\n1,150.5,40\n2,148,38.5\n3,155,44\n');
  const question = lesson.load(csv, 'class.csv', -1);
  assert.deepEqual(question.columns.map((column) => [column.name, column.runningNumbers]),
    [['出席番号', true], ['身長', false], ['体重', false]]);
  assert.deepEqual(core.columnChoice(question.columns),
    { items: ['出席番号: 1, 2, 3 …', '身長: 150.5, 148, 155 …', '体重: 40, 38.5, 44 …'], offered: 1 });
  assert.deepEqual(lesson.load(csv, 'class.csv', 1), { warnings: [] });
  assert.deepEqual(lesson.state().first, { count: 3, name: 'class', source: 'class.csv', column: '身長' });
  lesson.delete();
});

test('errors come back as the messages of the desktop, and leave the lesson as it was', () => {
  const lesson = new core.Lesson();
  assert.deepEqual(lesson.load(encoder.encode('記録\n1\nx\n'), 'words.dat', -1),
    { error: '3 行目の「x」は数ではありません。' });
  assert.deepEqual(lesson.loadComparison(encoder.encode('1\n'), 'b.dat', -1),
    { error: 'まず比較のもとになるデータを読み込んでください' });
  lesson.load(encoder.encode('1\n2\n3\n'), 'a.dat', -1);
  assert.match(lesson.changeInputs({ tickStep: 0 }).error, /1 から 20/);
  assert.equal(lesson.state().inputs.tickStep, 5);
  lesson.changeInputs({ width: '0' });
  assert.match(lesson.buildTable().error, /階級の幅/);
  assert.equal(lesson.state().tableRows, null);
  lesson.delete();
});

test('undo takes a lesson back to its load, and redo forward again', () => {
  const lesson = new core.Lesson();
  lesson.load(readFileSync(heights), 'heights_cm.dat', -1);
  lesson.buildTable();
  lesson.drawGraph();
  lesson.keepGraph();
  assert.deepEqual(lesson.state().kept.map((graph) => graph.caption), ['ヒストグラム　階級の幅 5']);
  for (let step = 0; step < 3; ++step) lesson.undo();
  assert.equal(lesson.state().tableRows, null);
  assert.equal(lesson.state().first.count, 40);
  assert.equal(lesson.state().canRedo, true);
  lesson.redo();
  assert.notEqual(lesson.state().tableRows, null);
  lesson.delete();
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
    const direct = new core.Lesson();
    const handed = new core.Lesson();
    const read = () => readInParts(bytes, (reader) => reader.read(column)).data;
    assert.deepEqual(handed.takeLoaded(read(), name), direct.load(bytes, name, column), name);
    assert.deepEqual(handed.state(), direct.state(), name);
    const count = direct.state().first.count;
    assert.deepEqual(handed.valueTexts(0, count), direct.valueTexts(0, count), name);
    assert.deepEqual(handed.takeComparison(read(), name), direct.loadComparison(bytes, name, column), name);
    assert.deepEqual(handed.state(), direct.state(), name);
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
  const lesson = new core.Lesson();
  const data = readInParts(encoder.encode('9.0\n1\n'), (reader) => reader.read(-1)).data;
  assert.deepEqual(lesson.takeLoaded({ ...data, keptIndices: new Uint32Array([5]) }, 'a.dat'),
    { error: '読み込んだデータを受け取れませんでした' });
  assert.equal(lesson.state().first, null);
  lesson.delete();
});

// A lesson file read in one instance opens in another as it was saved; one the core cannot read, even
// through an exception of a library (a number nlohmann/json cannot hold), answers a Japanese message.
test('lesson files read by a reader open as saved, or say why not', () => {
  const saved = new core.Lesson();
  saved.load(readFileSync(heights), 'heights_cm.dat', -1);
  saved.changeInputs({ firstBound: '130', width: '5', relative: true, graphKind: 1 });
  saved.drawGraph();
  saved.typeProblem('問題');
  const text = encoder.encode(saved.saveLesson());
  const opened = new core.Lesson();
  assert.deepEqual(opened.takeLesson(readInParts(text, (reader) => reader.readLesson('h.varnoka')).lesson),
    { warnings: [] });
  const { canUndo, ...shown } = opened.state();
  const { canUndo: savedCanUndo, ...savedShown } = saved.state();
  assert.deepEqual(shown, savedShown);
  assert.equal(canUndo && savedCanUndo, true);

  const overflow = encoder.encode(new TextDecoder().decode(text).replace('"130"', '1e400'));
  const refused = readInParts(overflow, (reader) => reader.readLesson('h.varnoka'));
  assert.match(refused.error, /^[^\x00-\x7f]/, refused.error);
  assert.doesNotMatch(refused.error, /WebAssembly|object/);
  saved.delete();
  opened.delete();
});
