// 「印刷」: the worksheet page alone — title with the file's name and the date, 問題, table, graph,
// values, and the lesson's link as a QR code when 「クラスに配る」 says so — printed to PDF by Chromium
// and read back as a reader would: its text with pdftotext, its QR code from a 150 dpi picture.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';

import { expect, type Page, type TestInfo, test } from '@playwright/test';

import { appBase, batchLink, chooseFile, decodedQr, example, tooLargeForLink, tooLargeForLinkMessage } from './support';

const heights = example('heights_cm.dat');
const problem = '1組の身長はどのくらいに散らばっているか';
const readQrCode = 'タブレットのカメラで読み取ってください';

// The heights with 問題, their table and their histogram.
async function heightsLesson(page: Page) {
  await page.getByRole('textbox', { name: '問題', exact: true }).fill(problem);
  await chooseFile(page, '保存データの読み込み', heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  await page.getByRole('button', { name: 'グラフの作成' }).click();
}

// The worksheet as Chromium prints it on A4 (without a dialog; the page is built by the app's own
// print handler), its text in the order read, and its pages.
async function printWorksheet(page: Page, info: TestInfo) {
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  const pdf = info.outputPath('worksheet.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4' }));
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  await expect(page.locator('#worksheet')).toBeEmpty();
  const text = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' });
  return { pdf, text, pages: text.split('\f').filter((sheet) => sheet.trim()) };
}

// The page at 150 dpi, or the part of it `crop` names in its pixels (A4 is 1240 × 1754 of them).
function pagePicture(pdf: string, info: TestInfo, name: string, crop: string[] = []): string {
  execFileSync('pdftoppm', ['-png', '-r', '150', '-singlefile', ...crop, pdf, info.outputPath(name)]);
  return info.outputPath(`${name}.png`);
}

test('the worksheet page carries the lesson and nothing of the screen', async ({ page }, info) => {
  await page.goto('/');
  await heightsLesson(page);
  const { pdf, text, pages } = await printWorksheet(page, info);
  const today = new Date();
  expect(pages).toHaveLength(1);
  for (const expected of [
    'heights_cm.dat',
    `${today.getFullYear()}年${today.getMonth() + 1}月${today.getDate()}日`,
    problem,
    '度数分布表',
    '150～155',
    '合計',
    '代表値',
    '平均値(度数分布表)',
    '150.5',
  ])
    expect(text).toContain(expected);
  for (const screenOnly of ['保存データの読み込み', 'グラフの作成', '大きな文字', readQrCode])
    expect(text).not.toContain(screenOnly);
  // No QR code unless 「クラスに配る」 asks for one.
  expect(decodedQr(pagePicture(pdf, info, 'worksheet'))).toBe('');
});

// 「クラスに配る」 with the worksheet's code switched on: what the link carries, and the address typed.
async function chooseWorksheetCode(page: Page, content: string, address: string) {
  await page.getByRole('button', { name: 'クラスに配る' }).click();
  const panel = page.getByRole('dialog', { name: 'クラスに配る' });
  await panel.getByRole('radio', { name: content }).check();
  await panel.getByLabel('配布先のアドレス').fill(address);
  await panel.getByLabel('配布先のアドレス').press('Tab');
  await panel.getByRole('checkbox', { name: 'ワークシートにQRコードを付ける' }).check();
  await panel.getByRole('button', { name: '閉じる' }).click();
}

const codes: [string, string, string][] = [
  ['表とグラフまで', 'table-graph', ''],
  ['データだけ', 'data', 'https://school.example.jp/varnoka/'],
];

for (const [content, batchContent, address] of codes) {
  test(`the code switched on at an earlier visit prints the 「${content}」 link at the top right`, async ({
    page,
  }, info) => {
    await page.goto('/');
    await chooseWorksheetCode(page, content, address);
    await page.reload();
    await heightsLesson(page);
    const { pdf, text, pages } = await printWorksheet(page, info);
    // Beside the title and 問題, the graph and the values still on the one page.
    expect(pages).toHaveLength(1);
    // The code's line, as narrow as the code, takes two lines.
    for (const expected of [readQrCode, problem, '平均値(度数分布表)'])
      expect(text.replace(/\s/g, '')).toContain(expected);
    const link = batchLink([heights, '--problem', problem], batchContent, address || appBase);
    expect(decodedQr(pagePicture(pdf, info, 'worksheet'))).toBe(link);
    const topRight = ['-x', '620', '-y', '0', '-W', '620', '-H', '440'];
    expect(decodedQr(pagePicture(pdf, info, 'top-right', topRight))).toBe(link);
  });
}

test('a lesson too large for a link prints the core’s word in place of the code', async ({ page }, info) => {
  await page.goto('/');
  await chooseWorksheetCode(page, 'データだけ', '');
  await chooseFile(page, '保存データの読み込み', tooLargeForLink);
  await expect(page.getByLabel('データ数')).toHaveValue('3000');
  const { pdf, text } = await printWorksheet(page, info);
  expect(text.replace(/\s/g, '')).toContain(tooLargeForLinkMessage);
  expect(decodedQr(pagePicture(pdf, info, 'worksheet'))).toBe('');
});
