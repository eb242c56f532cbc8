// 「印刷」: the worksheet page alone — title with the file's name and the date, 問題, table, graph,
// values — printed to PDF by Chromium and read back with pdftotext.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';

import { expect, test } from '@playwright/test';

import { chooseFile, example } from './support';

test('the worksheet page carries the lesson and nothing of the screen', async ({ page }, info) => {
  await page.goto('/');
  await page.getByRole('textbox', { name: '問題', exact: true }).fill('1組の身長はどのくらいに散らばっているか');
  await chooseFile(page, '保存データの読み込み', example('heights_cm.dat'));
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByRole('button', { name: 'グラフの作成' }).click();

  // Chromium prints to PDF without a dialog; the page is built by the app's own print handler.
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  const pdf = info.outputPath('worksheet.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4' }));
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));

  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  const today = new Date();
  const pages = text.split('\f').filter((sheet) => sheet.trim());
  expect(pages).toHaveLength(1);
  for (const expected of [
    'heights_cm.dat',
    `${today.getFullYear()}年${today.getMonth() + 1}月${today.getDate()}日`,
    '1組の身長はどのくらいに散らばっているか',
    '度数分布表',
    '150～155',
    '合計',
    '代表値',
    '平均値(度数分布表)',
    '150.5',
  ])
    expect(text).toContain(expected);
  for (const screenOnly of ['保存データの読み込み', 'グラフの作成', '大きな文字'])
    expect(text).not.toContain(screenOnly);
  // The graph is on the page as a picture with its axis labels.
  await expect(page.locator('#worksheet')).toBeEmpty();
  execFileSync('pdftoppm', ['-png', '-r', '60', '-singlefile', pdf, info.outputPath('worksheet')]);
});
