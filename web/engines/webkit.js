// WebKit, the engine of every iPad browser: Debian's WebKitWebDriver driving the WebKitGTK MiniBrowser
// over W3C WebDriver's HTTP protocol. MiniBrowser opens a real window and so needs an X display
// (xvfb-run). The driver follows the interface of screen.js.
import { spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { setTimeout as delay } from 'node:timers/promises';

// WebDriver's key for an element's reference in its answers.
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';
// How long finding an element waits for it to appear.
const findTimeout = 10_000;
const driverStartTimeout = 10_000;

// MiniBrowser lives in the library folder of the machine's architecture (x86_64-linux-gnu, …).
function miniBrowserPath() {
  const inFolder = (folder) => `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`;
  const found = readdirSync('/usr/lib').find((folder) => existsSync(inFolder(folder)));
  if (!found)
    throw new Error('MiniBrowser not found under /usr/lib/*/webkit2gtk-4.1: apt-get install webkit2gtk-driver');
  return inFolder(found);
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function command(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body && JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebKit ${method} ${path}: ${value.error}: ${value.message}`);
  return value;
}

async function whenReady(base, driver) {
  const deadline = Date.now() + driverStartTimeout;
  while (Date.now() < deadline) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver stopped with status ${driver.exitCode}`);
    const ready = await command(base, 'GET', '/status').then(
      (status) => status.ready,
      () => false,
    );
    if (ready) return;
    await delay(100);
  }
  throw new Error(`WebKitWebDriver did not answer within ${driverStartTimeout / 1000} s`);
}

// Resolves once the element stands at the same place in two frames running, scrolled into view first
// (at most about a second).
function heldStill(element) {
  element.scrollIntoView({ block: 'center', behavior: 'instant' });
  const place = () => JSON.stringify(element.getBoundingClientRect());
  return new Promise((resolve) => {
    let last = place();
    let frames = 0;
    const check = () => {
      const now = place();
      if ((now === last && frames > 1) || frames > 60) return resolve();
      last = now;
      frames += 1;
      requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
  });
}

export async function startWebKit() {
  if (!process.env.DISPLAY) throw new Error('WebKit needs an X display: run the suite under xvfb-run -a');
  const browser = miniBrowserPath();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  const driverFailed = new Promise((resolve, reject) => driver.on('error', reject));
  const base = `http://127.0.0.1:${port}`;
  let sessionId;
  try {
    await Promise.race([whenReady(base, driver), driverFailed]);
    const capabilities = { alwaysMatch: { 'webkitgtk:browserOptions': { binary: browser, args: ['--automation'] } } };
    ({ sessionId } = await command(base, 'POST', '/session', { capabilities }));
  } catch (error) {
    driver.kill();
    throw error;
  }
  const session = (method, path, body) => command(base, method, `/session/${sessionId}${path}`, body);
  await session('POST', '/timeouts', { implicit: findTimeout });

  // The script's promise, if it gives one, is awaited by the driver.
  const evaluate = (fn, ...args) =>
    session('POST', '/execute/sync', { script: `return (${fn}).apply(null, arguments);`, args });
  const innerSize = () => evaluate(() => ({ width: window.innerWidth, height: window.innerHeight }));

  return {
    evaluate,
    // The window's rect includes MiniBrowser's own bars: the window grows by them.
    async setViewport(width, height) {
      await session('POST', '/window/rect', { width, height });
      const inner = await innerSize();
      await session('POST', '/window/rect', { width: 2 * width - inner.width, height: 2 * height - inner.height });
      const reached = await innerSize();
      if (reached.width !== width || reached.height !== height)
        throw new Error(`WebKit's viewport is ${reached.width} × ${reached.height}, not ${width} × ${height}`);
    },
    open: (url) => session('POST', '/url', { url }),
    // As a finger does: on the element once it holds still (a page that scrolls a drawn graph into view
    // moves it for a few frames), in view.
    async click(xpath) {
      const element = await session('POST', '/element', { using: 'xpath', value: xpath });
      await evaluate(heldStill, element);
      await session('POST', `/element/${element[elementKey]}/click`, {});
    },
    screenshot: async (file) => writeFile(file, Buffer.from(await session('GET', '/screenshot'), 'base64')),
    async close() {
      try {
        await session('DELETE', '');
      } finally {
        driver.kill();
      }
    },
  };
}
