// Load, sort and table of 10^6 values: the WebAssembly core under node against the native core, side by
// side in one run, with the modules' sizes:
// - the same C++ (session_pipeline.cpp) built natively and as WebAssembly, timed inside each process;
// - the browser module's session (load + table) timed in this process;
// - whole processes: `varnoka --summary --table` against `node web/cli.mjs` with the same arguments.
//   node bench/web/wasm_vs_native.mjs [build] [build-wasm]
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const nativeBuild = path.resolve(process.argv[2] ?? path.join(root, 'build'));
const wasmBuild = path.resolve(process.argv[3] ?? path.join(root, 'build-wasm'));
const native = path.join(nativeBuild, 'src', 'varnoka');
const wasmFolder = path.join(wasmBuild, 'web');
const cli = path.join(root, 'web', 'cli.mjs');
const runs = 5;
const count = 1_000_000;

const folder = mkdtempSync(path.join(os.tmpdir(), 'varnoka-bench-'));
let state = 42;
const lines = Array.from({ length: count }, () => {
  state = (state * 1103515245 + 12345) % 2147483648;
  return (130 + (state / 2147483648) * 50).toFixed(1);
});
const data = path.join(folder, 'heights.dat');
writeFileSync(data, lines.join('\n') + '\n');
const tiny = path.join(folder, 'tiny.dat');
writeFileSync(tiny, '1\n2\n3\n');

const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];

function processTime(command, args) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const start = performance.now();
    const result = spawnSync(command, args, { env: { ...process.env, LC_ALL: 'C.UTF-8' } });
    times.push(performance.now() - start);
    if (result.status !== 0) throw new Error(`${command} ${args.join(' ')}: ${result.stderr}`);
  }
  return median(times);
}

// The pipeline's median milliseconds over its runs, as the program prints it.
function pipelineTime(command, args) {
  const result = spawnSync(command, [...args, data, String(runs)], { encoding: 'utf8' });
  if (result.status !== 0) throw new Error(`${command}: ${result.stderr}`);
  return Number(result.stdout.split(' ')[0]);
}

globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = wasmFolder;
const { default: createVarnoka } = await import(path.join(wasmFolder, 'varnoka_core.mjs'));
const core = await createVarnoka({ wasmBinary: readFileSync(path.join(wasmFolder, 'varnoka_core.wasm')) });

function sessionTime() {
  const bytes = readFileSync(data);
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const session = new core.LessonSession();
    const start = performance.now();
    const loaded = session.load(bytes, 'heights.dat', -1);
    const table = session.buildTable({ firstBound: loaded.firstBound, width: loaded.width, count: String(count) });
    times.push(performance.now() - start);
    if (!table.built) throw new Error(JSON.stringify(loaded));
    session.delete();
  }
  return median(times);
}

const nativePipeline = pipelineTime(path.join(nativeBuild, 'bench', 'web', 'session_pipeline'), []);
const wasmPipeline = pipelineTime(process.execPath, [path.join(wasmBuild, 'bench', 'web', 'session_pipeline.js')]);
const args = (file) => ['--summary', '--table', file];
const nativeWhole = processTime(native, args(data));
const nativeStart = processTime(native, args(tiny));
const wasmWhole = processTime(process.execPath, [cli, ...args(data)]);
const wasmStart = processTime(process.execPath, [cli, ...args(tiny)]);
const session = sessionTime();
rmSync(folder, { recursive: true, force: true });

const ms = (value) => `${value.toFixed(0)} ms`;
const size = (file) => {
  const bytes = readFileSync(file);
  return `${(bytes.length / 1024).toFixed(0)} KiB raw, ${(gzipSync(bytes, { level: 9 }).length / 1024).toFixed(0)} KiB gzip`;
};
console.log(`10^6 values, median of ${runs} runs`);
console.log(`load, sort and table in process: native ${ms(nativePipeline)}, WebAssembly ${ms(wasmPipeline)}: ` +
  `${(wasmPipeline / nativePipeline).toFixed(2)} x native`);
console.log(`native varnoka --summary --table: ${ms(nativeWhole)} (start-up ${ms(nativeStart)})`);
console.log(`node web/cli.mjs --summary --table: ${ms(wasmWhole)} (start-up ${ms(wasmStart)})`);
console.log(`whole processes: ${(wasmWhole / nativeWhole).toFixed(2)} x native`);
console.log(`without start-up: ${((wasmWhole - wasmStart) / (nativeWhole - nativeStart)).toFixed(2)} x native`);
console.log(`the browser module's session, load + table in process: ${ms(session)}`);
for (const name of ['varnoka_core.wasm', 'varnoka_core.mjs', 'varnoka_cli.cjs', 'varnoka_cli.wasm'])
  if (statSync(path.join(wasmFolder, name), { throwIfNoEntry: false })) console.log(`${name}: ${size(path.join(wasmFolder, name))}`);
