// The README's lesson in the browser: load, table, values, histogram; and the column question of a
// file of several columns. The table's cells must be the native batch mode's when that program is
// built.
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { expect, type Page, test } from '@playwright/test';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const heights = path.join(root, 'examples', 'heights_cm.dat');
const native = path.resolve(root, process.env.VARNOKA ?? 'build/src/varnoka');

// The frequency table of heights_cm.dat with the proposed classes, as a pupil counts it.
const heightsTable = [
  ['以上　未満', '度数'],
  ['130～135', '1'],
  ['135～140', '3'],
  ['140～145', '7'],
  ['145～150', '7'],
  ['150～155', '9'],
  ['155～160', '8'],
  ['160～165', '5'],
  ['合計', '40'],
];

function expectedTable(): string[][] {
  if (!existsSync(native)) return heightsTable;
  const result = spawnSync(native, ['--table', heights], { env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' });
  expect(result.status, result.stderr).toBe(0);
  return result.stdout.trimEnd().split('\n').map((line) => line.split('\t'));
}

async function chooseFile(page: Page, file: string | { name: string; mimeType: string; buffer: Buffer }) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: '保存データの読み込み' }).click();
  await (await chooser).setFiles(file);
}

async function canvasHasInk(page: Page): Promise<boolean> {
  return page.locator('canvas').evaluate((canvas: HTMLCanvasElement) => {
    const { data } = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height);
    for (let i = 0; i < data.length; i += 4) {
      if (data[i + 3] > 0 && (data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200)) return true;
    }
    return false;
  });
}

test('the lesson of the README: table, values and histogram of the heights', async ({ page }, info) => {
  await page.goto('/');
  await chooseFile(page, heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await expect(page.getByLabel('最初の階級の最小値')).toHaveValue('130');
  await expect(page.getByLabel('階級の幅')).toHaveValue('5');

  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  const table = page.getByRole('table', { name: '度数分布表' });
  const cells = await table.locator('tr').evaluateAll((rows) =>
    rows.map((row) => Array.from(row.children, (cell) => cell.textContent ?? '')));
  expect(cells).toEqual(expectedTable());

  await page.getByRole('button', { name: '代表値の計算' }).click();
  const values = page.getByRole('table', { name: '代表値' });
  await expect(values.locator('tr', { hasText: '最小値' })).toContainText('133.1');
  await expect(values.locator('tr', { hasText: '平均値(度数分布表)' })).toContainText('150.5');

  expect(await canvasHasInk(page)).toBe(false);
  await page.getByRole('radio', { name: 'ヒストグラム' }).check();
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  await expect.poll(() => canvasHasInk(page)).toBe(true);
  await expect(page.getByRole('alert')).toBeHidden();

  const scrollsSideways = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
  expect(scrollsSideways).toBe(false);
  await page.screenshot({ path: info.outputPath('lesson.png'), fullPage: true });
});

test('a file of several columns asks which one, then loads it', async ({ page }) => {
  await page.goto('/');
  const csv = Buffer.from('出席番号,身長,体重\n1,150.5,40\n2,148,38.5\n3,155,44\n');
  await chooseFile(page, { name: 'class.csv', mimeType: 'text/csv', buffer: csv });
  const choice = page.getByRole('group', { name: '列の選択' });
  await choice.getByRole('button', { name: /^身長:/ }).click();
  await expect(choice).toBeHidden();
  await expect(page.getByLabel('データ数')).toHaveValue('3');
});

test('a bad file shows the message under 警告', async ({ page }) => {
  await page.goto('/');
  await chooseFile(page, { name: 'words.dat', mimeType: 'text/plain', buffer: Buffer.from('記録\n1\nx\n') });
  const alert = page.getByRole('alert', { name: '警告' });
  await expect(alert).toContainText('3 行目の「x」は数ではありません。');
});

test('a changed graph kind draws the graph again and is kept for the next visit', async ({ page }) => {
  await page.goto('/');
  await chooseFile(page, heights);
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  await expect.poll(() => canvasHasInk(page)).toBe(true);
  const picture = () => page.locator('canvas').evaluate((canvas: HTMLCanvasElement) => canvas.toDataURL());
  const histogram = await picture();
  const polygon = page.getByRole('radio', { name: '度数多角形', exact: true });
  await polygon.check();
  await expect.poll(picture).not.toEqual(histogram);
  await page.reload();
  await expect(polygon).toBeChecked();
});
