// Files read in a worker: a large one shows how far it is and 「中止」 leaves the lesson as it was, a
// later pick wins over an earlier large one, a file too large for the device is refused before it is
// read, and a lesson file that the core cannot read says why in Japanese. The heavy files are made
// here, in a folder of their own, and removed after.
import { closeSync, mkdtempSync, openSync, rmSync, writeFileSync, ftruncateSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { expect, type Page, test } from '@playwright/test';

import { chooseFile, example } from './support';

const heights = example('heights_cm.dat');
const load = '保存データの読み込み';
const folder = mkdtempSync(path.join(os.tmpdir(), 'varnoka-load-'));
// About 25 million values: seconds of reading in the worker.
const large = path.join(folder, 'large.dat');
// 3 GiB, beyond what any device gives a tab; sparse, so it takes no room on the disk.
const oversized = path.join(folder, 'oversized.dat');

test.beforeAll(() => {
  writeFileSync(large, Buffer.alloc(150e6, '152.3\n'));
  const file = openSync(oversized, 'w');
  ftruncateSync(file, 3 * 2 ** 30);
  closeSync(file);
});
test.afterAll(() => rmSync(folder, { recursive: true, force: true }));

// The heights with their table, the lesson that a load must leave alone or replace whole.
async function heightsLesson(page: Page) {
  await page.goto('/');
  await chooseFile(page, load, heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
}

async function expectHeightsLesson(page: Page) {
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await expect(page.getByLabel('ファイル名')).toHaveValue('heights_cm.dat');
  await expect(page.getByLabel('最初の階級の最小値')).toHaveValue('130');
  const table = page.getByRole('table', { name: '度数分布表' });
  await expect(table.locator('tr', { hasText: '合計' })).toHaveText(/^合計\s*40$/);
  await expect(page.getByRole('region', { name: 'データの一覧' })).toContainText('133.1');
}

const progress = (page: Page) => page.getByRole('progressbar');

test('a large file shows its progress, and 中止 leaves the lesson as it was', async ({ page }) => {
  await heightsLesson(page);
  await chooseFile(page, load, large);
  await expect(progress(page)).toBeVisible();
  await expect(page.getByRole('group', { name: '読み込み' })).toContainText('「large.dat」を');
  await page.getByRole('button', { name: '中止' }).click();
  await expect(page.getByRole('status')).toHaveText('読み込みを中止しました。前のデータのままです。');
  await expect(progress(page)).toBeHidden();
  await expect.poll(() => page.workers().length).toBe(0);
  await expectHeightsLesson(page);
  await expect(page.getByRole('alert')).toBeHidden();
});

test('a later pick wins over an earlier large one', async ({ page }) => {
  await page.goto('/');
  await chooseFile(page, load, large);
  await expect(progress(page)).toBeVisible();
  await chooseFile(page, load, heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await expect(progress(page)).toBeHidden();
  // No worker is left that could still hand over the large file.
  await expect.poll(() => page.workers().length).toBe(0);
  await expect(page.getByLabel('ファイル名')).toHaveValue('heights_cm.dat');
});

test('a file too large for the device is refused at once with the size that loads', async ({ page }) => {
  await heightsLesson(page);
  let workersStarted = 0;
  page.on('worker', () => workersStarted++);
  await chooseFile(page, load, oversized);
  await expect(page.getByRole('alert')).toContainText(
    /ファイルが大きすぎて読み込めません。この端末で読み込めるのは \d+ MB までのファイルです。/,
  );
  expect(workersStarted).toBe(0);
  await expect(progress(page)).toBeHidden();
  await expectHeightsLesson(page);
});

test('a lesson file with a number no reader can hold says why in Japanese', async ({ page }) => {
  await heightsLesson(page);
  const lesson = {
    format: 'varnoka-lesson',
    version: '1.0',
    data: { values: '1\n2\n3\n' },
    classes: { first_bound: '1', width: '1e400' },
  };
  const buffer = Buffer.from(JSON.stringify(lesson).replace('"1e400"', '1e400'));
  await chooseFile(page, '授業を開く', { name: 'overflow.varnoka', mimeType: 'application/json', buffer });
  const alert = page.getByRole('alert');
  await expect(alert).toBeVisible();
  await expect(alert.locator('p').first()).toHaveText(
    /授業ファイル「overflow\.varnoka」を読めません: 1 行目の数「1e400」は大きすぎて扱えません/,
  );
  await expectHeightsLesson(page);
});
