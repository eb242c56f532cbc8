// The browser edition beyond Chromium: the lessons of lessons.js in WebKit (every iPad browser) and
// Firefox, at a tablet's, a school laptop's and a projector's size, against the built app served by vite preview.
// Pictures and layout measurements go to engines-results/.
//   npm run engines    (port: ENGINES_PORT, 8093 unless set)
import { mkdir, rm } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { preview } from 'vite';

import { startFirefox } from './firefox.js';
import { lessons } from './lessons.js';
import { LessonScreen } from './screen.js';
import { startWebKit } from './webkit.js';

const webFolder = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const resultsFolder = path.join(webFolder, 'engines-results');
const port = Number(process.env.ENGINES_PORT ?? 8093);
const url = `http://127.0.0.1:${port}/`;

const engines = [
  ['WebKit', startWebKit],
  ['Firefox', startFirefox],
];
// An iPad or an XGA projector, a school laptop, a full HD projector.
const sizes = [
  [1024, 768],
  [1366, 768],
  [1920, 1080],
];
// Far above what a lesson takes, so that a browser that hangs fails the run instead of stopping it.
const timeout = 180_000;

describe('the browser edition in other engines', () => {
  let server;
  before(async () => {
    await rm(resultsFolder, { recursive: true, force: true });
    await mkdir(resultsFolder);
    server = await preview({
      root: webFolder,
      logLevel: 'warn',
      preview: { host: '127.0.0.1', port, strictPort: true },
    });
  });
  after(() => server?.close());

  for (const [engine, start] of engines) {
    describe(engine, () => {
      let driver;
      before(async () => (driver = await start()), { timeout });
      after(() => driver?.close());

      for (const [width, height] of sizes) {
        describe(`${width} × ${height}`, () => {
          const screen = () => new LessonScreen(driver, url, path.join(resultsFolder, `${engine}-${width}x${height}`));
          before(() => driver.setViewport(width, height));
          for (const [name, lesson] of lessons) test(name, { timeout }, (t) => lesson(screen(), t));
        });
      }
    });
  }
});
