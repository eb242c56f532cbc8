// Lessons handed to a class as links: a link the native batch mode makes opens in the page with the
// batch mode's table and values, online and offline; a link that does not read says why and changes
// nothing; 「クラスに配る」 hands out a link, and a QR code, that open the same lesson.
import { expect, type Page, test } from '@playwright/test';

import {
  appBase as base,
  batchLink,
  canvasHasInk,
  cellsOf,
  chooseFile,
  decodedQr,
  example,
  nativeRows,
  tooLargeForLink,
  tooLargeForLinkMessage,
} from './support';

const heights = example('heights_cm.dat');
const comparison = [example('50m_times.dat'), '--compare', example('50m_times_class2.dat')];
const frequencyTable = (page: Page) => page.getByRole('table', { name: '度数分布表' });

// The page shows the lesson of `args` as `varnoka --summary --table` answers for it, with its graph drawn.
async function expectLessonOf(page: Page, args: string[]) {
  const rows = nativeRows(['--summary', '--table', ...args]);
  const blank = rows.findIndex((row) => row.join('') === '');
  const [summary, table] = [rows.slice(0, blank), rows.slice(blank + 1)];
  await expect.poll(() => cellsOf(frequencyTable(page))).toEqual(table);
  await expect.poll(() => canvasHasInk(page)).toBe(true);
  const count = summary.find((row) => row[0] === 'データ数')!;
  await expect(page.getByLabel('データ数')).toHaveValue(count[1]);
  await page.getByRole('button', { name: '代表値の計算' }).click();
  const values = page.getByRole('table', { name: '代表値' });
  expect(await cellsOf(values)).toEqual(summary.filter((row) => row !== count));
}

const lessons: [string, string[]][] = [
  ['the heights', [heights]],
  ['two classes compared', comparison],
];

for (const [name, args] of lessons) {
  test(`a link of the batch mode opens ${name} as the batch mode shows them, and leaves the address`, async ({
    page,
  }) => {
    await page.goto(batchLink(args));
    await expectLessonOf(page, args);
    await expect(page.getByRole('alert')).toBeHidden();
    expect(page.url()).toBe(base);
  });
}

test('a link opens offline once the app is kept on the device, and hands out its QR code', async ({
  context,
  page,
}) => {
  await page.goto('./');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  const link = batchLink(comparison);
  await page.goto(link);
  await expectLessonOf(page, comparison);
  // The QR encoder, fetched only now, is kept with the rest of the app.
  await page.getByRole('button', { name: 'クラスに配る' }).click();
  const panel = page.getByRole('dialog', { name: 'クラスに配る' });
  await panel.getByRole('radio', { name: '表とグラフまで' }).check();
  await expect(panel.getByRole('img', { name: 'リンクの QR コード' })).toBeVisible();
  await expect(panel.getByRole('textbox', { name: 'リンク' })).toHaveValue(link);
});

// A link of the next format of links: the first byte of its payload raised, its checksum made again.
function ofNewerFormat(link: string): string {
  const [address, fragment] = link.split('#vk.');
  const payload = Buffer.from(fragment, 'base64url').subarray(0, -2);
  payload[0] += 1;
  let crc = 0xffff;
  for (const byte of payload) {
    crc ^= byte << 8;
    for (let bit = 0; bit < 8; bit += 1) crc = (crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1) & 0xffff;
  }
  return `${address}#vk.${Buffer.concat([payload, Buffer.from([crc >> 8, crc & 0xff])]).toString('base64url')}`;
}

// One character in the middle of the fragment changed into another of base64url's.
function withOneCharacterChanged(link: string): string {
  const at = link.indexOf('#vk.') + 20;
  return link.slice(0, at) + (link[at] === 'A' ? 'B' : 'A') + link.slice(at + 1);
}

const damaged = 'リンクが壊れています。もう一度受け取ってください。';
const notALink = 'Varnoka の授業のリンクではありません。';
const newer = 'このリンクは新しい版の Varnoka で作られました。新しい版の Varnoka で開いてください。';
const good = batchLink(comparison);
const refused: [string, string, string][] = [
  ['cut short', good.slice(0, -6), damaged],
  ['with one character changed', withOneCharacterChanged(good), damaged],
  ['of another page', `${base}#section`, notALink],
  ['of markup', `${base}#vk.<img src=x onerror=alert(1)>`, damaged],
  ['of a newer format', ofNewerFormat(good), newer],
];

for (const [name, link, message] of refused) {
  test(`a link ${name} says why and leaves the lesson of the page as it was`, async ({ page }) => {
    await page.goto('/');
    await chooseFile(page, '保存データの読み込み', heights);
    await page.getByRole('button', { name: '度数分布表の作成' }).click();
    const before = await cellsOf(frequencyTable(page));
    await page.evaluate((hash) => (location.hash = hash), link.slice(link.indexOf('#')));
    await expect(page.getByRole('alert')).toContainText(message);
    expect(await cellsOf(frequencyTable(page))).toEqual(before);
    await expect(page.getByLabel('ファイル名')).toHaveValue('heights_cm.dat');
    await expect(page.locator('img[src="x"]')).toHaveCount(0);
  });
}

test('markup in 問題 and in the names of a link shows as text', async ({ page }) => {
  const markup = '<img src=x onerror=alert(1)>';
  const args = [...comparison, '--problem', markup, '--name', '<b>1組</b>', '--compare-name', markup];
  await page.goto(batchLink(args));
  await expect(page.getByRole('textbox', { name: '問題' })).toHaveValue(markup);
  await expect(frequencyTable(page).locator('tr').first()).toContainText(`度数(<b>1組</b>)`);
  await expect(frequencyTable(page).locator('tr').first()).toContainText(`度数(${markup})`);
  await expect(page.locator('img[src="x"], table b')).toHaveCount(0);
});

// The page with the heights' table and histogram, and 「クラスに配る」 open on it.
async function sharePanel(page: Page) {
  await page.goto('/');
  await chooseFile(page, '保存データの読み込み', heights);
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  await page.getByRole('button', { name: 'クラスに配る' }).click();
  return page.getByRole('dialog', { name: 'クラスに配る' });
}

test('「クラスに配る」 hands out a link, and a QR code of exactly that link, that open the same lesson', async ({
  context,
  page,
}, info) => {
  const panel = await sharePanel(page);
  await panel.getByRole('radio', { name: '表とグラフまで' }).check();
  const link = await panel.getByRole('textbox', { name: 'リンク' }).inputValue();
  expect(link.startsWith(`${base}#vk.`), link).toBe(true);
  await expect(panel).toContainText('タブレットのカメラで読み取ってください');
  await expect(panel).toContainText(`リンクの長さ ${link.length} 文字`);

  const picture = info.outputPath('qr.png');
  await panel.getByRole('img', { name: 'リンクの QR コード' }).screenshot({ path: picture });
  expect(decodedQr(picture)).toBe(link);

  const pupil = await context.newPage();
  await pupil.goto(link);
  await expect.poll(() => cellsOf(frequencyTable(pupil))).toEqual(await cellsOf(frequencyTable(page)));
  await expect.poll(() => canvasHasInk(pupil)).toBe(true);
});

test('「リンクをコピー」 puts exactly the link on the clipboard and says so in the dialog', async ({
  context,
  page,
}) => {
  const panel = await sharePanel(page);
  const copy = panel.getByRole('button', { name: 'リンクをコピー' });
  const notice = panel.getByRole('status');
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await copy.click();
  await expect(notice).toHaveText('リンクをコピーしました');
  await expect(notice).toBeInViewport();
  const link = await panel.getByRole('textbox', { name: 'リンク' }).inputValue();
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(link);
  // Another link is not the one copied.
  await panel.getByRole('radio', { name: '表とグラフまで' }).check();
  await expect(notice).toBeHidden();
});

test('where the browser gives no clipboard, 「リンクをコピー」 says so', async ({ context, page }) => {
  // A school's server on its own network, over plain http: not a secure origin, so no clipboard.
  const school = 'http://varnoka.school.test/';
  await context.route(`${school}**`, async (route) =>
    route.fulfill({ response: await route.fetch({ url: route.request().url().replace(school, base) }) }),
  );
  await page.goto(school);
  await chooseFile(page, '保存データの読み込み', heights);
  await page.getByRole('button', { name: 'クラスに配る' }).click();
  const panel = page.getByRole('dialog', { name: 'クラスに配る' });
  await panel.getByRole('button', { name: 'リンクをコピー' }).click();
  await expect(panel.getByRole('alert')).toHaveText(
    'クリップボードにコピーできませんでした。ブラウザがクリップボードの使用を許していません。',
  );
  await expect(panel.getByRole('status')).toBeHidden();
});

test('「データだけ」 hands the data for the pupils to take the steps, at a web address remembered', async ({
  context,
  page,
}) => {
  const school = 'https://school.example.jp/varnoka/';
  let panel = await sharePanel(page);
  const address = panel.getByLabel('配布先のアドレス');
  await expect(address).toHaveAttribute('placeholder', base);
  // An address without http:// or https:// would make a link no tablet opens: none is made.
  await address.fill('school.example.jp/varnoka/');
  await address.press('Tab');
  await expect(panel.getByRole('alert')).toHaveText(
    '配布先のアドレスは http:// か https:// で始め、空白と # を入れずに入力してください',
  );
  await expect(panel.getByRole('textbox', { name: 'リンク' })).toHaveCount(0);
  await address.fill(school);
  await address.press('Tab');
  const link = panel.getByRole('textbox', { name: 'リンク' });
  await expect(link).toHaveValue(new RegExp(`^${school}#vk\\.`));

  panel = await sharePanel(page);
  await expect(panel.getByLabel('配布先のアドレス')).toHaveValue(school);
  const fragment = (await link.inputValue()).slice(school.length);
  const pupil = await context.newPage();
  await pupil.goto(base + fragment);
  await expect(pupil.getByLabel('データ数')).toHaveValue('40');
  await expect(frequencyTable(pupil)).toBeHidden();
});

test('the QR encoder is fetched only once 「クラスに配る」 opens', async ({ page }) => {
  const encoder = (url: string) => /\/assets\/qrCode-[^/]*\.js$/.test(url);
  const fetched: string[] = [];
  page.on('request', (request) => fetched.push(request.url()));
  await page.goto('/');
  await chooseFile(page, '保存データの読み込み', heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  expect(fetched.filter(encoder)).toEqual([]);
  await page.getByRole('button', { name: 'クラスに配る' }).click();
  await expect(page.getByRole('img', { name: 'リンクの QR コード' })).toBeVisible();
  expect(fetched.filter(encoder)).toHaveLength(1);
});

test('the QR code fills the screen for the projector, and goes back', async ({ page }) => {
  const panel = await sharePanel(page);
  const code = panel.getByRole('img', { name: 'リンクの QR コード' });
  const width = (await code.boundingBox())!.width;
  await panel.getByRole('button', { name: '全画面で表示' }).click();
  await expect.poll(async () => (await code.boundingBox())!.width).toBeGreaterThan(width);
  await page.getByRole('button', { name: '全画面を終わる' }).click();
  await expect.poll(async () => (await code.boundingBox())!.width).toBe(width);
});

test('a lesson too large for a link says so, and shows no link', async ({ page }) => {
  await page.goto('/');
  await chooseFile(page, '保存データの読み込み', tooLargeForLink);
  await expect(page.getByLabel('データ数')).toHaveValue('3000');
  await page.getByRole('button', { name: 'クラスに配る' }).click();
  const panel = page.getByRole('dialog', { name: 'クラスに配る' });
  await expect(panel.getByRole('alert')).toHaveText(tooLargeForLinkMessage);
  await expect(panel.getByRole('textbox', { name: 'リンク' })).toBeHidden();
});
