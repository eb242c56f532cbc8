// The WebAssembly batch mode against the native program: `node web/cli.mjs ARGS` and `varnoka ARGS` must
// print the same bytes on both streams and end with the same status, on the examples and on generated
// data (negative bounds, ties, 10^5 values, CSV columns, Shift-JIS, UTF-16).
//   VARNOKA=build/src/varnoka node --test tests/web/
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const native = path.resolve(root, process.env.VARNOKA ?? 'build/src/varnoka');
const cli = path.join(root, 'web', 'cli.mjs');
const examples = path.join(root, 'examples');
const folder = mkdtempSync(path.join(os.tmpdir(), 'varnoka-parity-'));
test.after(() => rmSync(folder, { recursive: true, force: true }));

// Both programs in the same folder and locale; the outputs as bytes.
function run(command, args) {
  const result = spawnSync(command, args, {
    cwd: folder,
    env: { ...process.env, LC_ALL: 'C.UTF-8', QT_QPA_PLATFORM: 'offscreen' },
    maxBuffer: 1 << 28,
  });
  return { status: result.status, out: result.stdout, err: result.stderr };
}

function expectSameOutput(args) {
  const expected = run(native, args);
  const actual = run(process.execPath, [cli, ...args]);
  assert.equal(actual.status, expected.status, `exit status of ${args.join(' ')}: ${actual.err}`);
  assert.equal(actual.out.toString('utf8'), expected.out.toString('utf8'), `stdout of ${args.join(' ')}`);
  assert.equal(actual.err.toString('utf8'), expected.err.toString('utf8'), `stderr of ${args.join(' ')}`);
  assert.ok(actual.out.equals(expected.out) && actual.err.equals(expected.err), 'the same bytes');
}

function write(name, contents) {
  const file = path.join(folder, name);
  writeFileSync(file, contents);
  return file;
}

// A reproducible stream of numbers (a linear congruential generator).
function* numbers(seed) {
  let state = seed;
  for (;;) {
    state = (state * 1103515245 + 12345) % 2147483648;
    yield state / 2147483648;
  }
}

function values(count, seed, toText) {
  const source = numbers(seed);
  return Array.from({ length: count }, () => toText(source.next().value)).join('\n') + '\n';
}

const example = (name) => path.join(examples, name);
const tables = ['--summary', '--table', '--class-mark', '--relative', '--cumulative', '--cumulative-relative'];

test('the examples, with every column of the table', () => {
  for (const name of ['heights_cm.dat', '50m_times.dat', '50m_times_class2.dat', 'test_scores.dat']) {
    expectSameOutput([...tables, example(name)]);
    expectSameOutput(['--table', '--relative=decimal3', '--class-width', '2', example(name)]);
    expectSameOutput(['--summary', '--table', '--class-min', '100', '--class-width', '7.5', example(name)]);
  }
});

test('a comparison with named sets', () => {
  expectSameOutput([...tables, '--compare', example('50m_times_class2.dat'), example('50m_times.dat')]);
  expectSameOutput(['--summary', '--compare', example('50m_times_class2.dat'), '--name', '1組', '--compare-name',
    '2組', example('50m_times.dat')]);
});

test('lesson links: both contents, a comparison, and a lesson too large for one', () => {
  const base = ['--base', 'https://school.example.jp/varnoka/'];
  expectSameOutput(['--share-link', ...base, example('heights_cm.dat')]);
  expectSameOutput(['--share-link=table-graph', '--graph', 'polygon', '--problem', '2組と比べよう', '--compare',
    example('50m_times_class2.dat'), example('50m_times.dat')]);
  expectSameOutput(['--share-link', write('too_many.dat', values(10000, 17, (u) => (140 + u * 40).toFixed(1)))]);
});

test('generated data: negative bounds, ties, many values', () => {
  const negative = write('negative.dat', values(200, 7, (u) => (u * 40 - 25).toFixed(1)));
  const ties = write('ties.dat', values(500, 11, (u) => String(Math.floor(u * 6) * 5)));
  const many = write('many.dat', values(100000, 13, (u) => (140 + u * 40).toFixed(2)));
  for (const file of [negative, ties, many]) {
    expectSameOutput([...tables, file]);
    expectSameOutput(['--table', '--class-min', '-30', '--class-width', '0.5', file]);
  }
});

test('CSV columns in UTF-8, Shift-JIS and UTF-16', () => {
  const rows = ['出席番号,名前,身長,体重', '1,あ,150.5,40', '2,い,欠席,38.5', '3,う,148.2,41', '4,え,155,44',
    '合計,,453.7,163.5'];
  const utf8 = write('class.csv', rows.join('\r\n') + '\r\n');
  // 出席番号,身長 and 欠席 in Shift-JIS.
  const sjis = write('class_sjis.csv', Buffer.concat([
    Buffer.from('8f6f90c894d48d86', 'hex'), Buffer.from(','), Buffer.from('906792b7', 'hex'), Buffer.from('\r\n'),
    Buffer.from('1,150.5\r\n2,'), Buffer.from('8c8790c8', 'hex'), Buffer.from('\r\n3,148.2\r\n4,155\r\n')]));
  const utf16 = write('class_utf16.txt', Buffer.concat([Buffer.from([0xff, 0xfe]),
    Buffer.from(rows.join('\r\n').replaceAll(',', '\t'), 'utf16le')]));
  for (const file of [utf8, sjis, utf16]) {
    expectSameOutput(['--summary', '--table', file]);
    expectSameOutput(['--summary', '--table', '--column', '身長', file]);
    expectSameOutput(['--summary', '--column', '2', file]);
  }
  expectSameOutput(['--summary', '--column', '9', utf8]);
  expectSameOutput(['--summary', '--column', '名前', utf8]);
});

test('errors and usage', () => {
  const words = write('words.dat', 'abc\n1\nx\n');
  const cases = [['--help'], ['--summary'], ['--bogus', 'a.dat'], ['--table', '--relative=tenths', words],
    ['--summary', path.join(folder, 'missing.dat')], ['--summary', words], ['--table', '--class-width', '0', words],
    ['--table', '--class-width', '0', example('heights_cm.dat')],
    ['--table', '--class-min', '200', example('heights_cm.dat')], ['--summary', '--column', '0', words],
    ['--summary', folder]];
  for (const args of cases) expectSameOutput(args);
});

// What the core lets through from a library (nlohmann/json's out_of_range for 1e400) ends the batch
// mode with a Japanese message and the status of a failed command, not as a WebAssembly exception.
test('an exception of a library ends with a Japanese message', () => {
  const lesson = write('overflow.varnoka',
    '{"format": "varnoka-lesson", "version": "1.0", "data": {"values": "1\\n2\\n"}, "classes": {"width": 1e400}}');
  const { status, out, err } = run(process.execPath, [cli, '--summary', lesson]);
  assert.equal(status, 1);
  assert.equal(out.length, 0);
  assert.match(err.toString('utf8'), /^[^\x00-\x7f].*\n$/s);
  assert.doesNotMatch(err.toString('utf8'), /WebAssembly|Aborted/);
});
