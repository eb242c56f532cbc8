// What leaves the lesson: the graph saved as PNG (twice its size) and SVG (the desktop's picture), the
// table on the clipboard as text, HTML and a picture.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

import { expect, type Page, test } from '@playwright/test';

import { chooseFile, download, example, nativeProgram, nativeRows } from './support';

const heights = example('heights_cm.dat');

async function lessonWithGraph(page: Page) {
  await page.goto('/');
  await chooseFile(page, '保存データの読み込み', heights);
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await page.getByRole('button', { name: 'グラフの作成' }).click();
}

test('the graph saved as SVG is the desktop program’s picture, and as PNG at twice its size', async ({
  page,
}, info) => {
  await lessonWithGraph(page);
  const svg = await download(page, 'SVGで保存');
  expect(svg.name).toBe('ヒストグラム.svg');
  const text = svg.bytes.toString('utf8');
  const [, width, height] = text.match(/<svg[^>]* width="(\d+)" height="(\d+)"/)!;

  const png = await download(page, 'PNGで保存');
  expect(png.name).toBe('ヒストグラム.png');
  expect([png.bytes.readUInt32BE(16), png.bytes.readUInt32BE(20)]).toEqual([2 * Number(width), 2 * Number(height)]);

  const nativeSvg = info.outputPath('native.svg');
  const native = spawnSync(nativeProgram(), ['--export-svg', nativeSvg, '--size', `${width}x${height}`, heights], {
    encoding: 'utf8',
  });
  expect(native.status, native.stderr).toBe(0);
  expect(text).toBe(readFileSync(nativeSvg, 'utf8'));
});

test('the table goes to the clipboard as text, HTML and a picture at once', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await lessonWithGraph(page);
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  await page.getByRole('button', { name: 'クリップボードへコピー' }).click();
  // Chromium takes from one to several seconds to put a picture on the clipboard.
  await expect(page.getByRole('status')).toHaveText('度数分布表をコピーしました', { timeout: 15_000 });
  const copied = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const text = async (type: string) => (await item.getType(type)).text();
    const picture = await createImageBitmap(await item.getType('image/png'));
    return {
      types: [...item.types].sort(),
      text: await text('text/plain'),
      html: await text('text/html'),
      width: picture.width,
    };
  });
  expect(copied.types).toEqual(['image/png', 'text/html', 'text/plain']);
  const rows = copied.text
    .replace(/\n$/, '')
    .split('\n')
    .map((line) => line.split('\t'));
  expect(rows).toEqual(nativeRows(['--table', heights]));
  expect(copied.html).toContain('130～135');
  expect(copied.width).toBeGreaterThan(100);
});
