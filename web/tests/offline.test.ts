// The built app as an installable, offline app: after one visit its service worker serves every
// file, the lesson works with the network off, no request leaves the app's own origin, and the
// manifest with its icons is what a browser needs to install it.
import { expect, type APIRequestContext, test } from '@playwright/test';

import { chooseFile, example } from './support';

const heights = example('heights_cm.dat');

test('after the first visit the lesson works offline, and nothing goes to another origin', async ({
  context,
  page,
  baseURL,
}) => {
  const origin = new URL(baseURL!).origin;
  // The context sees the page's requests and the service worker's own (its precaching).
  const requests: string[] = [];
  context.on('request', (request) => requests.push(request.url()));

  await page.goto('./');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

  await context.setOffline(true);
  await page.reload();
  expect(await page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
  // The network is really off: a file the worker does not keep cannot be fetched.
  const uncached = await page.evaluate(() =>
    fetch('./not-in-the-build.txt').then(
      () => 'fetched',
      () => 'failed',
    ),
  );
  expect(uncached).toBe('failed');

  await chooseFile(page, '保存データの読み込み', heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  const table = page.getByRole('table', { name: '度数分布表' });
  await expect(table.locator('tr', { hasText: '合計' })).toHaveText(/^合計\s*40$/);

  const elsewhere = requests.filter((url) => !/^(data|blob):/.test(url) && new URL(url).origin !== origin);
  expect(elsewhere).toEqual([]);
  expect(requests.some((url) => url.endsWith('.wasm'))).toBe(true);
});

// The width and height of a PNG, from its IHDR chunk.
function pngSize(bytes: Buffer): string {
  expect(bytes.subarray(1, 4).toString('latin1')).toBe('PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

async function fetchOk(request: APIRequestContext, url: string) {
  const response = await request.get(url);
  expect(response.status(), url).toBe(200);
  return response;
}

test('the manifest is linked, parses and names icons that exist', async ({ page }) => {
  await page.goto('./');
  const links = await page.evaluate(() => ({
    manifest: document.querySelector<HTMLLinkElement>('link[rel="manifest"]')?.href,
    touchIcon: document.querySelector<HTMLLinkElement>('link[rel="apple-touch-icon"]')?.href,
    themeColor: document.querySelector<HTMLMetaElement>('meta[name="theme-color"]')?.content,
  }));
  expect(links.manifest).toBeDefined();
  expect(links.touchIcon).toBeDefined();

  const manifest = await (await fetchOk(page.request, links.manifest!)).json();
  expect(manifest).toMatchObject({
    name: 'Varnoka 度数分布とグラフ',
    short_name: 'Varnoka',
    lang: 'ja',
    display: 'standalone',
    start_url: './',
    scope: './',
    theme_color: links.themeColor,
  });

  const icons: { src: string; sizes: string; type: string; purpose?: string }[] = manifest.icons;
  for (const icon of icons) {
    const response = await fetchOk(page.request, new URL(icon.src, links.manifest).href);
    expect(response.headers()['content-type'], icon.src).toContain(icon.type);
    if (icon.type === 'image/png') expect(pngSize(await response.body()), icon.src).toBe(icon.sizes);
  }
  const pngs = icons.filter((icon) => icon.type === 'image/png');
  expect(pngs.map((icon) => `${icon.sizes} ${icon.purpose ?? 'any'}`).sort()).toEqual([
    '192x192 any',
    '512x512 any',
    '512x512 maskable',
  ]);
  expect(pngSize(await (await fetchOk(page.request, links.touchIcon!)).body())).toBe('180x180');
});

// A core that cannot be fetched (a school's filter, a download cut short) leaves a message, not a blank page.
test('a core that does not arrive says so in Japanese', async ({ page }) => {
  await page.route('**/*.wasm', (route) => route.abort());
  await page.goto('./');
  await expect(page.getByRole('alert')).toHaveText(
    'プログラムを開始できませんでした。ページを再読み込みしてください。',
  );
});
