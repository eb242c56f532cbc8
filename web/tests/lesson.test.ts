// The lessons of the README in the browser, through the controls' accessible names, with the native
// batch mode's numbers.
import { expect, test } from '@playwright/test';

import {
  canvasHasInk,
  cellsOf,
  chooseFile,
  example,
  expectNoSidewaysScrolling,
  graphPicture,
  nativeRows,
} from './support';

const heights = example('heights_cm.dat');
const load = '保存データの読み込み';

test('the lesson of the README: table, values and histogram of the heights', async ({ page }, info) => {
  await page.goto('/');
  await chooseFile(page, load, heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await expect(page.getByLabel('ファイル名')).toHaveValue('heights_cm.dat');
  await expect(page.getByLabel('最初の階級の最小値')).toHaveValue('130');
  await expect(page.getByLabel('階級の幅', { exact: true })).toHaveValue('5');
  await expect(page.getByRole('region', { name: 'データの一覧' })).toContainText('133.1');

  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  const table = page.getByRole('table', { name: '度数分布表' });
  expect(await cellsOf(table)).toEqual(nativeRows(['--table', heights]));

  await page.getByRole('button', { name: '代表値の計算' }).click();
  const values = page.getByRole('table', { name: '代表値' });
  await expect(values.locator('tr', { hasText: '最小値' })).toContainText('133.1');
  await expect(values.locator('tr', { hasText: '平均値(度数分布表)' })).toContainText('150.5');

  expect(await canvasHasInk(page)).toBe(false);
  await page.getByRole('radio', { name: 'ヒストグラム' }).check();
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  await expect.poll(() => canvasHasInk(page)).toBe(true);
  await expect(page.getByRole('alert')).toBeHidden();
  await expectNoSidewaysScrolling(page);
  await page.screenshot({ path: info.outputPath('lesson.png') });
});

test('every column of 度数分布表の列 and the relative form reach the table', async ({ page }) => {
  await page.goto('/');
  await chooseFile(page, load, heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  await page.getByText('度数分布表の列', { exact: true }).first().click();
  for (const name of ['階級値', '累積度数', '累積相対度数']) await page.getByRole('checkbox', { name }).check();
  await page.getByRole('checkbox', { name: '相対度数付き' }).check();
  await page.getByLabel('相対度数の表し方').selectOption({ label: '小数第2位まで' });
  const table = page.getByRole('table', { name: '度数分布表' });
  const args = ['--table', '--class-mark', '--relative=decimal2', '--cumulative', '--cumulative-relative', heights];
  await expect.poll(() => cellsOf(table)).toEqual(nativeRows(args));
  expect((await cellsOf(table))[0]).toEqual(['以上　未満', '階級値', '度数', '相対度数', '累積度数', '累積相対度数']);
  await expectNoSidewaysScrolling(page);
});

test('the comparison of two classes under their names, with both sets of values', async ({ page }, info) => {
  await page.goto('/');
  await chooseFile(page, load, example('50m_times.dat'));
  await expect(page.getByLabel('データ数')).not.toHaveValue('');
  await chooseFile(page, '比較するデータの読み込み', example('50m_times_class2.dat'));
  const comparison = page.getByRole('group', { name: '比較' });
  await expect(comparison).toContainText('32 個');
  await comparison.getByLabel('最初のデータの名前').fill('1組');
  await comparison.getByLabel('比較するデータの名前').fill('2組');
  await comparison.getByLabel('比較するデータの名前').press('Enter');
  await expect(comparison).toContainText('32 個');

  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  const table = page.getByRole('table', { name: '度数分布表' });
  const args = [
    '--table',
    example('50m_times.dat'),
    '--compare',
    example('50m_times_class2.dat'),
    '--name',
    '1組',
    '--compare-name',
    '2組',
  ];
  expect(await cellsOf(table)).toEqual(nativeRows(args));
  expect((await cellsOf(table))[0].join(' ')).toContain('2組');

  await page.getByRole('button', { name: '代表値の計算' }).click();
  const values = page.getByRole('table', { name: '代表値' });
  await expect(values.locator('thead')).toContainText('1組');
  await expect(values.locator('thead')).toContainText('2組');

  await page.getByRole('radio', { name: '度数多角形', exact: true }).check();
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  await expect(page.getByText('個数がちがうので')).toBeVisible();
  await page.getByRole('button', { name: '相対度数多角形' }).click();
  await expect(page.getByRole('radio', { name: '相対度数多角形' })).toBeChecked();
  await expectNoSidewaysScrolling(page);
  await page.screenshot({ path: info.outputPath('comparison.png') });

  await page.getByRole('button', { name: '比較をやめる' }).click();
  await expect(comparison).toBeHidden();
  expect((await cellsOf(table))[0]).toEqual(['以上　未満', '度数']);
});

test('相対度数付き builds the table shown again, with and then without its relative frequencies', async ({ page }) => {
  await page.goto('/');
  await chooseFile(page, load, heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  const table = page.getByRole('table', { name: '度数分布表' });
  const relative = page.getByRole('checkbox', { name: '相対度数付き' });
  await relative.check();
  await expect.poll(() => cellsOf(table)).toEqual(nativeRows(['--table', '--relative', heights]));
  await relative.uncheck();
  await expect.poll(() => cellsOf(table)).toEqual(nativeRows(['--table', heights]));
});

test('元に戻す takes back the graph, the table and the load one by one, and やり直し brings them back', async ({
  page,
}) => {
  await page.goto('/');
  const undo = page.getByRole('button', { name: '元に戻す' });
  const redo = page.getByRole('button', { name: 'やり直し' });
  const fileName = page.getByLabel('ファイル名');
  const table = page.getByRole('table', { name: '度数分布表' });
  await expect(undo).toBeDisabled();
  await chooseFile(page, load, example('50m_times.dat'));
  await expect(fileName).toHaveValue('50m_times.dat');
  await chooseFile(page, load, heights);
  await expect(fileName).toHaveValue('heights_cm.dat');
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  await expect.poll(() => canvasHasInk(page)).toBe(true);
  await expect(redo).toBeDisabled();

  await undo.click();
  await expect.poll(() => canvasHasInk(page)).toBe(false);
  await expect(table).toBeVisible();
  await page.keyboard.press('ControlOrMeta+z');
  await expect(table).toBeHidden();
  await expect(fileName).toHaveValue('heights_cm.dat');
  await undo.click();
  await expect(fileName).toHaveValue('50m_times.dat');

  // In a box to type in, the keys are the box's own: the lesson stays as it is.
  await page.getByLabel('X軸の単位').press('ControlOrMeta+y');
  await expect(fileName).toHaveValue('50m_times.dat');

  await page.getByRole('heading', { name: 'グラフ' }).click();
  await page.keyboard.press('ControlOrMeta+y');
  await expect(fileName).toHaveValue('heights_cm.dat');
  await page.keyboard.press('ControlOrMeta+Shift+z');
  await expect.poll(() => cellsOf(table)).toEqual(nativeRows(['--table', heights]));
  await redo.click();
  await expect.poll(() => canvasHasInk(page)).toBe(true);
  await expect(redo).toBeDisabled();
});

test('a million values load and scroll to the last one', async ({ page }) => {
  await page.goto('/');
  const lines = Array.from({ length: 999_999 }, (_, index) => String(100 + (index % 1000) / 10));
  const buffer = Buffer.from(`${lines.join('\n')}\n1234.5\n`);
  await chooseFile(page, load, { name: 'million.dat', mimeType: 'text/plain', buffer });
  await expect(page.getByLabel('データ数')).toHaveValue('1000000');
  const list = page.getByRole('region', { name: 'データの一覧' });
  await expect(list).toContainText('100.1');
  await list.evaluate((box) => box.scrollTo({ top: box.scrollHeight }));
  await expect(list).toContainText('1234.5');
  await list.evaluate((box) => box.scrollTo({ top: box.scrollHeight / 2 }));
  await expect(list).not.toContainText('1234.5');
  // Larger rows make a list taller than a browser lets a box be: the end is still reached.
  await page.getByRole('checkbox', { name: '大きな文字' }).check();
  await list.evaluate((box) => box.scrollTo({ top: box.scrollHeight }));
  await expect(list).toContainText('1234.5');
});

test('a file of several columns asks which one, then loads it', async ({ page }) => {
  await page.goto('/');
  const csv = Buffer.from('出席番号,身長(cm),体重\n1,150.5,40\n2,148,38.5\n3,155,44\n');
  await chooseFile(page, load, { name: 'class.csv', mimeType: 'text/csv', buffer: csv });
  const choice = page.getByRole('group', { name: '列の選択' });
  await choice.getByRole('button', { name: /^身長/ }).click();
  await expect(choice).toBeHidden();
  await expect(page.getByLabel('データ数')).toHaveValue('3');
  await expect(page.getByLabel('X軸の単位')).toHaveValue('cm');
});

test('rows pasted from a spreadsheet load at once', async ({ page }) => {
  await page.goto('/');
  const box = page.getByLabel('データの貼り付け');
  await box.focus();
  await box.evaluate((element, text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    element.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, '記録\n12.5\n13\n14.25\n');
  await expect(page.getByLabel('データ数')).toHaveValue('3');
  await expect(page.getByLabel('ファイル名')).toHaveValue('貼り付けたデータ');
  await page.getByRole('button', { name: '代表値の計算' }).click();
  await expect(page.getByRole('table', { name: '代表値' }).locator('tr', { hasText: '最大値' })).toContainText('14.25');
});

test('bad input shows the message under 警告, and the table stays away', async ({ page }) => {
  await page.goto('/');
  await chooseFile(page, load, { name: 'words.dat', mimeType: 'text/plain', buffer: Buffer.from('記録\n1\nx\n') });
  const alert = page.getByRole('alert', { name: '警告' });
  await expect(alert).toContainText('3 行目の「x」は数ではありません。');
  await alert.getByRole('button', { name: 'OK' }).click();

  await chooseFile(page, load, heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByLabel('階級の幅', { exact: true }).fill('0');
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  await expect(alert).toBeVisible();
  await expect(page.getByRole('table', { name: '度数分布表' })).toBeHidden();
});

test('a changed choice draws the graph again and, with the 問題, is kept for the next visit', async ({ page }) => {
  await page.goto('/');
  await chooseFile(page, load, heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  await expect.poll(() => canvasHasInk(page)).toBe(true);
  const histogram = await graphPicture(page);
  const polygon = page.getByRole('radio', { name: '度数多角形', exact: true });
  await polygon.check();
  await expect.poll(() => graphPicture(page)).not.toEqual(histogram);
  const drawnPolygon = await graphPicture(page);
  const tickStep = page.getByLabel('Y軸の刻み幅');
  await tickStep.fill('2');
  await tickStep.press('Tab');
  await expect.poll(() => graphPicture(page)).not.toEqual(drawnPolygon);
  // A step out of range is refused with the lesson's message, and the box shows the step kept.
  const alert = page.getByRole('alert', { name: '警告' });
  for (const refused of ['25', '0']) {
    await tickStep.fill(refused);
    await tickStep.press('Tab');
    await expect(alert, refused).toContainText('「Y軸の刻み幅」には 1 から 20 までの整数を入力してください。');
    await expect(tickStep).toHaveValue('2');
    await alert.getByRole('button', { name: 'OK' }).click();
    await expect(alert).toBeHidden();
  }
  await page.getByRole('checkbox', { name: '大きな文字' }).check();
  const problem = page.getByRole('textbox', { name: '問題', exact: true });
  await problem.fill('どの階級がいちばん多い？');
  await page.reload();
  await expect(polygon).toBeChecked();
  await expect(tickStep).toHaveValue('2');
  await expect(problem).toHaveValue('どの階級がいちばん多い？');
  await expect(page.getByRole('checkbox', { name: '大きな文字' })).toBeChecked();
});

test('a lesson saved as a file opens again as it was left', async ({ page }, info) => {
  await page.goto('/');
  await page.getByRole('textbox', { name: '問題', exact: true }).fill('身長の散らばりを調べよう');
  await chooseFile(page, load, heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByLabel('階級の幅', { exact: true }).fill('10');
  await page.getByRole('radio', { name: '度数多角形', exact: true }).check();
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  const table = page.getByRole('table', { name: '度数分布表' });
  const cells = await cellsOf(table);

  const saved = page.waitForEvent('download');
  await page.getByRole('button', { name: '授業の保存' }).click();
  const download = await saved;
  expect(download.suggestedFilename()).toBe('heights_cm.varnoka');
  const lessonFile = info.outputPath('heights_cm.varnoka');
  await download.saveAs(lessonFile);

  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await expect(table).toBeHidden();
  await chooseFile(page, '授業を開く', lessonFile);
  await expect(page.getByRole('textbox', { name: '問題', exact: true })).toHaveValue('身長の散らばりを調べよう');
  await expect(page.getByLabel('階級の幅', { exact: true })).toHaveValue('10');
  await expect(page.getByRole('radio', { name: '度数多角形', exact: true })).toBeChecked();
  expect(await cellsOf(table)).toEqual(cells);
  await expect.poll(() => canvasHasInk(page)).toBe(true);
});

test('graphs kept side by side with their class widths', async ({ page }) => {
  await page.goto('/');
  await chooseFile(page, load, heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  await page.getByRole('button', { name: 'グラフを残す' }).click();
  await page.getByLabel('階級の幅', { exact: true }).fill('10');
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  await page.getByRole('button', { name: 'グラフを残す' }).click();
  const kept = page.getByRole('region', { name: '残したグラフ' });
  await expect(kept.getByRole('img')).toHaveCount(2);
  await expect(kept.getByRole('img', { name: 'ヒストグラム　階級の幅 5' })).toBeVisible();
  await kept.getByRole('button', { name: 'ヒストグラム　階級の幅 10 を消す' }).click();
  await expect(kept.getByRole('img')).toHaveCount(1);
});

test('the step guide shows each step, names only controls of this screen, and closes with OK', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: '使い方' }).click();
  const guide = page.getByRole('dialog', { name: '資料を活用しよう' });
  await guide.getByRole('radio', { name: '問題を書いてみよう' }).check();
  await expect(guide.getByRole('heading', { name: '問題を書いてみよう' })).toBeVisible();

  const named = new Set<string>();
  for (const step of await guide.getByRole('radio').all()) {
    await step.check();
    const text = (await guide.locator('section').textContent()) ?? '';
    for (const [, name] of text.matchAll(/「(.+?)」/g)) named.add(name);
  }
  expect(named).toContain('グラフを残す');
  await guide.getByRole('button', { name: 'OK' }).click();
  await expect(guide).toBeHidden();
  for (const name of named) {
    const control = page.getByRole('button', { name, exact: true }).or(page.getByLabel(name, { exact: true }));
    await expect(control.first(), name).toBeVisible();
  }
});
