// The browser edition measured in the machine's Chromium (headless), against web/dist served by a small
// server of this script's own that compresses with gzip as a school's web server would:
// 1. the bytes of a first visit over the network, per file and in all (goal: at most 400 KB);
// 2. the time until the app answers input with the CPU slowed 4×, median of 5 cold loads (goal: under 1.5 s);
// 3. each lesson command at 10^4 and 10^6 values, timed inside the page from the click (or the file's change
//    event) until the frame that shows the result has been painted, median of 3, at full speed and slowed 4×;
// 4. the core's load + table in the same browser without the screen: the core's module imported into an
//    empty page of the same server (the app's own session cannot be reached from outside it).
// Run from the repository root after `npm run build` in web/ (the core from build-wasm/web):
//   node bench/web/browser_figures.mjs [--fast] [--profile]
// --fast: the lesson commands at full speed only; --profile: a CPU profile of each command at each size and
// of a cold load, summed up here and written to $TMPDIR/varnoka-browser-profiles.
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const dist = path.join(root, 'web', 'dist');
const coreFolder = path.join(root, 'build-wasm', 'web');
const { chromium } = await import(path.join(root, 'web', 'node_modules', 'playwright-core', 'index.mjs'));

const fast = process.argv.includes('--fast');
const profile = process.argv.includes('--profile');
const sizes = [10_000, 1_000_000];
const coldLoads = 5;
const commandRuns = 3;
const throttle = 4;
const profileFolder = path.join(os.tmpdir(), 'varnoka-browser-profiles');
const loadButton = '保存データの読み込み';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(value < 10 ? 1 : 0)} ms`;
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;

// Heights in cm with one decimal, normally spread around 150 (σ 8), from a fixed seed: the same file every run.
function heightsFile(folder, count) {
  let state = 20240401;
  const uniform = () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const normal = () => Math.sqrt(-2 * Math.log(1 - uniform())) * Math.cos(2 * Math.PI * uniform());
  const lines = Array.from({ length: count }, () => (150 + 8 * normal()).toFixed(1));
  const file = path.join(folder, `heights_${count}.dat`);
  writeFileSync(file, `${lines.join('\n')}\n`);
  return file;
}

// --- The server: web/dist at /, the core's module at /core/, the data files at /data/, an empty page at
// /blank; gzip where it helps.
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.json': 'application/json', '.png': 'image/png',
  '.ico': 'image/x-icon', '.dat': 'text/plain; charset=utf-8',
};
const compressible = (type) => /^(text\/|application\/(wasm|json)|image\/svg)/.test(type);

function startServer(dataFolder) {
  const sent = new Map();
  // Every response's bytes, the service worker's own requests included.
  const total = { bytes: 0 };
  const mounts = [['/core/', coreFolder], ['/data/', dataFolder], ['/', dist]];
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    if (url.pathname === '/blank') {
      response.writeHead(200, { 'Content-Type': 'text/html' }).end('<!doctype html><title>blank</title>');
      return;
    }
    const [prefix, folder] = mounts.find(([mount]) => url.pathname.startsWith(mount));
    const relative = decodeURIComponent(url.pathname.slice(prefix.length)) || 'index.html';
    const file = path.join(folder, relative);
    if (!file.startsWith(folder) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    // Validators as any web server sends them, so that a copy the browser holds is answered with 304.
    const { size, mtimeMs } = statSync(file);
    const etag = `"${size}-${Math.round(mtimeMs)}"`;
    if (request.headers['if-none-match'] === etag) {
      response.writeHead(304, { ETag: etag, 'Cache-Control': 'no-cache' }).end();
      return;
    }
    const type = types[path.extname(file)] ?? 'application/octet-stream';
    const raw = readFileSync(file);
    const gzip = compressible(type) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    const body = gzip ? gzipSync(raw) : raw;
    response.writeHead(200, {
      'Content-Type': type,
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
      ETag: etag,
      ...(gzip ? { 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' } : {}),
    });
    response.end(body);
    sent.set(url.pathname, { raw: raw.length, sent: body.length });
    total.bytes += body.length;
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, sent, total })));
}

// --- In the page: measuring probes installed before the app's own scripts run.
function pageProbes(loadButtonName) {
  const figures = { paints: 0, ready: null };
  window.__figures = figures;
  // The graph's component sets the transform once at the start of each paint, and paints synchronously.
  const setTransform = CanvasRenderingContext2D.prototype.setTransform;
  CanvasRenderingContext2D.prototype.setTransform = function (...args) {
    figures.paints += 1;
    return setTransform.apply(this, args);
  };
  const afterTwoFrames = (done) => requestAnimationFrame(() => requestAnimationFrame(done));

  // The time since navigation start at which the load button is in the page, enabled, and painted; the
  // look is kept cheap, as it runs during the start-up it measures.
  const buttons = document.getElementsByTagName('button');
  const watcher = new MutationObserver(() => {
    const button = Array.prototype.find.call(buttons, (b) => b.textContent.trim() === loadButtonName);
    if (!button || button.disabled) return;
    watcher.disconnect();
    const inDom = performance.now();
    afterTwoFrames(() => (figures.ready = { inDom, painted: performance.now() }));
  });
  watcher.observe(document, { childList: true, subtree: true, attributeFilter: ['disabled'] });

  const labelled = (text) =>
    [...document.querySelectorAll('label')].find((label) => label.textContent.trim().startsWith(text));
  const captioned = (caption) =>
    [...document.querySelectorAll('table')].find((table) => table.caption?.textContent === caption);
  const lastRowCell = (table, index) => table?.rows[table.rows.length - 1]?.cells[index]?.textContent;

  // Arms a measurement: the clock starts at the next `eventType` event (captured before the app's handler)
  // and stops two frames after the result is on the screen.
  // With `profile`, the page's console profile covers exactly the measured time.
  figures.arm = (eventType, shown, expected, profile) => {
    const paintsBefore = figures.paints;
    let changed = false;
    const observer = new MutationObserver(() => (changed = true));
    observer.observe(document.body, { childList: true, subtree: true, characterData: true });
    const isShown = {
      count: () => labelled('データ数')?.querySelector('input')?.value === expected,
      table: () => changed && lastRowCell(captioned('度数分布表'), 0) === '合計',
      values: () => changed && (captioned('代表値')?.rows.length ?? 0) > 0,
      canvas: () => figures.paints > paintsBefore,
    }[shown];
    figures.result = new Promise((resolve, reject) => {
      const start = (event) => {
        window.removeEventListener(eventType, start, true);
        if (profile) console.profile('command');
        const t0 = performance.now();
        const poll = () => requestAnimationFrame(() => {
          if (performance.now() - t0 > 120_000) reject(new Error(`${shown} not shown in 120 s`));
          else if (isShown()) requestAnimationFrame(() => {
            const time = performance.now() - t0;
            if (profile) console.profileEnd('command');
            observer.disconnect();
            resolve(time);
          });
          else poll();
        });
        poll();
      };
      window.addEventListener(eventType, start, true);
    });
  };
  figures.state = () => ({
    count: labelled('データ数')?.querySelector('input')?.value,
    tableTotal: lastRowCell(captioned('度数分布表'), 1),
    canvasInk: (() => {
      const canvas = document.querySelector('canvas');
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      for (let i = 0; i < data.length; i += 4) if (data[i + 3] > 0 && data[i] < 200) return true;
      return false;
    })(),
  });
}

async function newPage(browser, { cpuRate = 1, cacheOff = false } = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.addInitScript(pageProbes, loadButton);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (cacheOff) await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (cpuRate !== 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuRate });
  return { context, page, cdp };
}

const waitReady = (page) => page.waitForFunction(() => window.__figures.ready, null, { timeout: 60_000 })
  .then((handle) => handle.jsonValue());

// --- 1. A first visit's bytes, as the network carried them: a fresh context has nothing cached.
async function firstVisit(browser, base, server) {
  server.sent.clear();
  server.total.bytes = 0;
  const { context, page, cdp } = await newPage(browser);
  const urls = new Map();
  const transferred = new Map();
  cdp.on('Network.responseReceived', ({ requestId, response }) => urls.set(requestId, response.url));
  cdp.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => transferred.set(requestId, encodedDataLength));
  await page.goto(base, { waitUntil: 'networkidle' });
  await waitReady(page);
  // The service worker, registered once the core has started, then keeps a copy of every file.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForLoadState('networkidle');
  await context.close();
  const files = [...transferred].map(([id, bytes]) => {
    const file = new URL(urls.get(id)).pathname;
    return { file, bytes, raw: server.sent.get(file)?.raw ?? 0 };
  });
  return { files, withWorker: server.total.bytes };
}

// --- 2. Cold loads with the CPU slowed: navigation start until the load button is shown and enabled,
// and until a class's file chosen at that moment is loaded (its count shown): the screen comes before
// the core has started, and a load waits for the core.
async function timeToReady(browser, base, cpuRate, classFile, classCount) {
  const times = [];
  for (let i = 0; i < coldLoads; ++i) {
    const { context, page } = await newPage(browser, { cpuRate, cacheOff: true });
    await page.goto(base);
    const ready = await waitReady(page);
    await page.locator('input[type=file]').first().setInputFiles(classFile);
    const loaded = await page.waitForFunction((count) => {
      const label = [...document.querySelectorAll('label')].find((l) => l.textContent.trim().startsWith('データ数'));
      return label?.querySelector('input')?.value === count && performance.now();
    }, String(classCount), { timeout: 60_000 }).then((handle) => handle.jsonValue());
    times.push({ ...ready, loaded });
    await context.close();
  }
  const middle = (key) => median(times.map((t) => t[key]));
  return { cpuRate, painted: middle('painted'), inDom: middle('inDom'), loaded: middle('loaded'), all: times };
}

// --- 3. The lesson's commands, in the order a pupil gives them, each timed inside the page.
const commands = [
  { name: '読み込み (setFiles → データ数)', event: 'change', shown: 'count',
    act: (page, file) => page.locator('input[type=file]').first().setInputFiles(file) },
  { name: '度数分布表の作成 (→ 合計の行)', event: 'click', shown: 'table',
    act: (page) => page.getByRole('button', { name: '度数分布表の作成' }).click() },
  { name: '代表値の計算 (→ 代表値の表)', event: 'click', shown: 'values',
    act: (page) => page.getByRole('button', { name: '代表値の計算' }).click() },
  { name: 'グラフの作成, ヒストグラム (→ 描画)', event: 'click', shown: 'canvas',
    act: (page) => page.getByRole('button', { name: 'グラフの作成' }).click() },
  { name: '種類の変更 → 度数多角形 (→ 再描画)', event: 'click', shown: 'canvas',
    act: (page) => page.getByRole('radio', { name: '度数多角形', exact: true }).check() },
];

// `around(cdp, command, measure)` may wrap each command's measurement (the profile does).
async function lessonRun(browser, base, file, count, cpuRate, around = (cdp, command, measure) => measure(false)) {
  const { context, page, cdp } = await newPage(browser);
  await page.goto(base);
  await waitReady(page);
  if (cpuRate !== 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuRate });
  const times = [];
  for (const command of commands) {
    times.push(await around(cdp, command, async (profile) => {
      await page.evaluate(([event, shown, expected, profile]) => window.__figures.arm(event, shown, expected, profile),
        [command.event, command.shown, String(count), profile]);
      await command.act(page, file);
      return page.evaluate(() => window.__figures.result);
    }));
  }
  // The screen must show this file's lesson, or the times above are of something else.
  const state = await page.evaluate(() => window.__figures.state());
  if (state.count !== String(count) || state.tableTotal !== String(count) || !state.canvasInk)
    throw new Error(`the lesson of ${count} values did not show: ${JSON.stringify(state)}`);
  await context.close();
  return times;
}

async function lessonCommands(browser, base, files, cpuRate) {
  const rows = [];
  for (const [count, file] of files) {
    const runs = [];
    for (let i = 0; i < commandRuns; ++i) runs.push(await lessonRun(browser, base, file, count, cpuRate));
    rows.push({ count, times: commands.map((_, index) => median(runs.map((run) => run[index]))) });
  }
  return rows;
}

// --- 4. The core's session in the page without the screen: load + table, and the table's rows to JS.
// Only a comparison with the app when the module is the one the app was built with.
function sameCoreAsApp() {
  const assets = path.join(dist, 'assets');
  const appCore = readdirSync(assets).find((name) => /^varnoka_core.*\.wasm$/.test(name));
  return appCore !== undefined && readFileSync(path.join(assets, appCore)).equals(readFileSync(path.join(coreFolder, 'varnoka_core.wasm')));
}

// Each size in a fresh context and a page of the same origin without the app, so that the first run finds
// the core's code as the app's first load does: compiled, but not yet optimised by a run before it.
async function sessionDirect(browser, base, files) {
  const rows = [];
  for (const [count] of files) {
    const { context, page } = await newPage(browser);
    await page.goto(`${base}blank`);
    rows.push(await page.evaluate(async ([count, runs]) => {
      const { default: createVarnoka } = await import('/core/varnoka_core.mjs');
      const bytes = new Uint8Array(await (await fetch(`/data/heights_${count}.dat`)).arrayBuffer());
      const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
      const load = [], table = [], tableRows = [];
      for (let i = 0; i < runs; ++i) {
        // A fresh instance each time, as the app has on each visit: its memory grows during the first load;
        // the compiled code is shared with the instances before it.
        const core = await createVarnoka({ locateFile: (name) => `/core/${name}` });
        const session = new core.LessonSession();
        let t = performance.now();
        const loaded = session.load(bytes, 'heights.dat', -1);
        load.push(performance.now() - t);
        t = performance.now();
        const built = session.buildTable({ firstBound: loaded.firstBound, width: loaded.width, count: String(count),
          relative: false, tickStep: 5, graphKind: 0, markers: false, boxplot: false });
        table.push(performance.now() - t);
        t = performance.now();
        const cells = session.tableRows();
        tableRows.push(performance.now() - t);
        if (!built.built || cells.at(-1)[1] !== String(count)) throw new Error(JSON.stringify({ loaded, built }));
        session.delete();
      }
      return { count, load, table: median(table), tableRows: median(tableRows) };
    }, [count, commandRuns]));
    await context.close();
  }
  return rows;
}

// --- Where a command's time goes: a CPU profile of the page's main thread per command,
// its samples' time by kind (the app's JavaScript, the core's WebAssembly, garbage collection, the browser's
// own work such as style, layout and paint) and the functions with the most time of their own.
// A console profile's start time comes well before its first sample, but it ends when the measurement does:
// each sample stands for the time since the one before, counted only within the measured `window` ms.
function profileSummary({ nodes, samples, timeDeltas, startTime, endTime }, window) {
  const byId = new Map(nodes.map((node) => [node.id, node.callFrame]));
  const kinds = new Map();
  const functions = new Map();
  const add = (map, key, time) => map.set(key, (map.get(key) ?? 0) + time);
  const windowStart = endTime - window * 1000;
  let sampledAt = startTime;
  samples.forEach((id, index) => {
    const before = sampledAt;
    sampledAt += timeDeltas[index];
    if (index === 0) return;
    const time = Math.max(0, Math.min(sampledAt, endTime) - Math.max(before, windowStart)) / 1000;
    const { functionName, url, lineNumber } = byId.get(id);
    const kind = /^wasm:|\.wasm$/.test(url) ? 'WebAssembly' : url ? 'JavaScript'
      : functionName === '(garbage collector)' ? 'GC' : functionName === '(idle)' ? 'idle' : 'browser';
    add(kinds, kind, time);
    if (kind !== 'idle') add(functions, `${functionName || '(anonymous)'} ${url ? `${path.basename(url)}:${lineNumber + 1}` : ''}`, time);
  });
  const top = (map, n) => [...map].sort((a, b) => b[1] - a[1]).slice(0, n);
  return { kinds: top(kinds, 6), functions: top(functions, 5) };
}

// Each profile is also written to `profileFolder`, for the browser's developer tools.
async function profileCommands(browser, base, file, count) {
  const profiles = [];
  const around = async (cdp, command, measure) => {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 250 });
    const finished = new Promise((resolve) => cdp.once('Profiler.consoleProfileFinished', resolve));
    const time = await measure(true);
    const { profile } = await finished;
    writeFileSync(path.join(profileFolder, `${count}-${commands.indexOf(command) + 1}.cpuprofile`), JSON.stringify(profile));
    profiles.push({ name: command.name, time, ...profileSummary(profile, time) });
    return time;
  };
  await lessonRun(browser, base, file, count, 1, around);
  return profiles;
}

// One cold load with the CPU slowed, profiled from before navigation until the app answers input.
async function profileStartup(browser, base) {
  const { context, page, cdp } = await newPage(browser, { cpuRate: throttle, cacheOff: true });
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.start');
  await page.goto(base);
  const ready = await waitReady(page);
  const { profile } = await cdp.send('Profiler.stop');
  writeFileSync(path.join(profileFolder, 'start-up.cpuprofile'), JSON.stringify(profile));
  await context.close();
  return { name: `start-up, CPU ÷${throttle} (whole profile)`, time: ready.painted, ...profileSummary(profile, Infinity) };
}

function printProfiles(title, profiles) {
  console.log(`\n### Profile ${title} (one run, the main thread sampled over the measured time; ` +
    '"browser": style, layout, paint, compiling, file reading and the like)\n');
  console.log('| command | time | by kind | most time of its own |\n|---|---:|---|---|');
  const list = (pairs) => pairs.map(([name, time]) => `${name.trim()} ${ms(time)}`).join('; ');
  for (const { name, time, kinds, functions } of profiles)
    console.log(`| ${name} | ${ms(time)} | ${list(kinds)} | ${list(functions)} |`);
}

// --- The report, as Markdown tables.
function printReport({ version, visit, ready, lessons, direct }) {
  console.log(`Chromium ${version}, headless; web/dist served gzipped (zlib level 6) from 127.0.0.1\n`);
  console.log('### 1. First visit: bytes over the network (goal: at most 400 KB)\n');
  console.log('| file | size | transferred |\n|---|---:|---:|');
  for (const { file, raw, bytes } of visit.files) console.log(`| \`${file}\` | ${kb(raw)} | ${kb(bytes)} |`);
  const total = (key) => visit.files.reduce((sum, row) => sum + row[key], 0);
  console.log(`| **all** | ${kb(total('raw'))} | **${kb(total('bytes'))}** |\n`);
  console.log(`With the service worker's copy of every file for offline use (every byte the server sent, ` +
    `copies the browser already held answered with 304): **${kb(visit.withWorker)}**\n`);

  console.log(`### 2. Until the app answers input, CPU slowed ${throttle}× (goal: under 1.5 s)\n`);
  console.log(`Navigation start until "${loadButton}" is in the page and enabled, and until that frame is painted; ` +
    `median of ${coldLoads} cold loads (fresh context, cache off):\n`);
  console.log('| CPU | painted | in the DOM | a class file chosen then, loaded | each load, painted |\n|---|---:|---:|---:|---|');
  for (const { cpuRate, painted, inDom, loaded, all } of ready)
    console.log(`| ${cpuRate === 1 ? 'full speed' : `÷${cpuRate}`} | **${ms(painted)}** | ${ms(inDom)} | ${ms(loaded)} | ${all.map((t) => ms(t.painted)).join(', ')} |`);
  console.log();

  console.log(`### 3. Lesson commands, click to the painted result, median of ${commandRuns}\n`);
  const heads = lessons.map(({ rate, count }) => `${count.toLocaleString('en')} values${rate === 1 ? '' : `, CPU ÷${rate}`}`);
  console.log(`| command | ${heads.join(' | ')} |\n|---|${heads.map(() => '---:').join('|')}|`);
  commands.forEach(({ name }, index) =>
    console.log(`| ${name} | ${lessons.map(({ times }) => ms(times[index])).join(' | ')} |`));

  console.log(`\n### 4. The core's session in a page without the app, a fresh instance each run (${commandRuns} runs)\n`);
  if (!direct) {
    console.log('Not measured: build-wasm/web holds another core than web/dist; run `npm run build` in web/ again.');
    return;
  }
  console.log('| values | load, each run | buildTable, median | tableRows(), median |\n|---:|---:|---:|---:|');
  for (const row of direct) {
    const loads = row.load.map(ms).join(', ');
    console.log(`| ${row.count.toLocaleString('en')} | ${loads} | ${ms(row.table)} | ${ms(row.tableRows)} |`);
  }
}

const dataFolder = mkdtempSync(path.join(os.tmpdir(), 'varnoka-browser-'));
const files = sizes.map((count) => [count, heightsFile(dataFolder, count)]);
const server = await startServer(dataFolder);
const base = `http://127.0.0.1:${server.server.address().port}/`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });
try {
  const visit = await firstVisit(browser, base, server);
  const classFile = path.join(root, 'examples', 'heights_cm.dat');
  const ready = [];
  for (const rate of [throttle, 1]) ready.push(await timeToReady(browser, base, rate, classFile, 40));
  const lessons = [];
  for (const rate of fast ? [1] : [1, throttle])
    for (const row of await lessonCommands(browser, base, files, rate)) lessons.push({ rate, ...row });
  const direct = sameCoreAsApp() ? await sessionDirect(browser, base, files) : null;
  printReport({ version: browser.version(), visit, ready, lessons, direct });
  if (profile) {
    mkdirSync(profileFolder, { recursive: true });
    for (const [count, file] of files)
      printProfiles(`at ${count.toLocaleString('en')} values`, await profileCommands(browser, base, file, count));
    printProfiles('of a cold load', [await profileStartup(browser, base)]);
    console.log(`\nThe profiles, for the developer tools' Performance panel: ${profileFolder}`);
  }
  console.log(`\nload average (1, 5, 15 min) at the end: ${os.loadavg().map((v) => v.toFixed(2)).join(', ')}`);
} finally {
  await browser.close();
  server.server.close();
  rmSync(dataFolder, { recursive: true, force: true });
}
