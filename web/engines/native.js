// The native batch mode's answers, which the browser edition must show in every engine.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const example = (name) => path.join(root, 'examples', name);
const nativeProgram = path.resolve(root, process.env.VARNOKA ?? 'build/src/varnoka');
const handoutTest = path.resolve(
  root,
  process.env.VARNOKA_HANDOUT_TEST ?? 'build/tests/desktop/share/window_handout_test',
);

// What the native program prints for `args`, which must succeed.
function runNative(args) {
  if (!existsSync(nativeProgram))
    throw new Error(`${nativeProgram} is not built: cmake --build build --target varnoka`);
  const result = spawnSync(nativeProgram, args, { env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' });
  if (result.status !== 0) throw new Error(`varnoka ${args.join(' ')} failed: ${result.stderr}`);
  return result.stdout;
}

// The fragment ("#vk.…") of the link `varnoka --share-link=table-graph …args` prints.
export function nativeLinkFragment(args) {
  const link = runNative(['--share-link=table-graph', ...args]).trim();
  return link.slice(link.indexOf('#'));
}

// `varnoka --summary --table …args` as the screen shows it: the count of each set (the screen's
// データ数 and 「… 個」), the values table's rows (a comparison's with its header of names) and the
// frequency table's rows, header included.
export function nativeAnswer(args) {
  const [summary, table] = runNative(['--summary', '--table', ...args])
    .replace(/\n$/, '')
    .split('\n\n')
    .map((section) => section.split('\n').map((line) => line.split('\t')));
  const isCount = ([name]) => name === 'データ数';
  return {
    counts: summary.find(isCount).slice(1),
    values: summary.filter((row) => !isCount(row)),
    table,
  };
}

// The lessons made in the window and handed out 「表とグラフまで」 at http://localhost:8080/, by name
// ('heights': a polygon of the heights with relative frequencies; 'comparison': 50m_times and
// 50m_times_class2 in box plots): { link, table, values, lessonFile }, the table's and values' rows as
// the window's grids show them, and the window's lesson file. The desktop's own test makes them.
export function windowHandouts() {
  if (!existsSync(handoutTest))
    throw new Error(`${handoutTest} is not built: cmake --build build --target window_handout_test`);
  const folder = mkdtempSync(path.join(os.tmpdir(), 'varnoka-handouts-'));
  try {
    const result = spawnSync(handoutTest, [], {
      env: { ...process.env, VARNOKA_HANDOUT_DIR: folder, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8' },
      encoding: 'utf8',
    });
    if (result.status !== 0) throw new Error(`the window's handouts failed: ${result.stdout}${result.stderr}`);
    const read = (name) => JSON.parse(readFileSync(path.join(folder, `${name}.json`), 'utf8'));
    return { heights: read('heights'), comparison: read('comparison') };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
