// What the browser tests share: the examples, the native program's answers for the same files, and
// ways to reach the screen as a pupil does.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { expect, type Locator, type Page } from '@playwright/test';

export const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const example = (name: string) => path.join(root, 'examples', name);
const nativeProgramPath = path.resolve(root, process.env.VARNOKA ?? 'build/src/varnoka');

// The native program that the browser's answers are compared with. A comparison cannot pass without
// it: the test fails and says what to build.
export function nativeProgram(): string {
  const built = existsSync(nativeProgramPath);
  expect(built, `${nativeProgramPath} is not built: cmake --build build --target varnoka`).toBe(true);
  return nativeProgramPath;
}

// The native batch mode's tab-separated answer for `args`, as rows of cells.
export function nativeRows(args: string[]): string[][] {
  const result = spawnSync(nativeProgram(), args, { env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' });
  expect(result.status, result.stderr).toBe(0);
  return result.stdout
    .replace(/\n$/, '')
    .split('\n')
    .map((line) => line.split('\t'));
}

// The address the tests serve the app at, where links point unless another is typed.
export const appBase = 'http://localhost:8080/';

// The link the batch mode prints for the lesson of `args`, carrying `content` ('data' or 'table-graph').
export function batchLink(args: string[], content = 'table-graph', base = appBase): string {
  const result = spawnSync(nativeProgram(), [`--share-link=${content}`, '--base', base, ...args], {
    encoding: 'utf8',
  });
  expect(result.status, result.error?.message ?? `${result.signal ?? ''} ${result.stderr}`).toBe(0);
  return result.stdout.trim();
}

// What a camera reads from the QR codes in a picture, one a line; '' when it finds none.
export function decodedQr(picture: string): string {
  const result = spawnSync('zbarimg', ['--raw', '-q', picture], { encoding: 'utf8' });
  // zbarimg exits with 4 when it finds no code.
  expect([0, 4], result.stderr).toContain(result.status);
  return result.stdout.replace(/\n$/, '');
}

// A data file of 3000 values of five digits: far beyond what a link's QR code holds.
export const tooLargeForLink = {
  name: 'large.dat',
  mimeType: 'text/plain',
  buffer: Buffer.from(Array.from({ length: 3000 }, (_, i) => ((i * 7919) % 100000) / 10).join('\n')),
};

export const tooLargeForLinkMessage =
  'この授業はリンクにするには大きすぎます。「授業の保存」でファイルにして渡してください。';

export async function chooseFile(
  page: Page,
  button: string,
  file: string | { name: string; mimeType: string; buffer: Buffer },
) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: button }).click();
  await (await chooser).setFiles(file);
}

// The texts of a table's cells, row by row, header included.
export function cellsOf(table: Locator): Promise<string[][]> {
  return table
    .locator('tr')
    .evaluateAll((rows) => rows.map((row) => Array.from(row.children, (cell) => cell.textContent ?? '')));
}

// Whether the graph's canvas holds anything darker than a light grey.
export function canvasHasInk(page: Page): Promise<boolean> {
  return page.getByRole('img', { name: 'グラフ' }).evaluate((canvas: HTMLCanvasElement) => {
    const { data } = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height);
    for (let i = 0; i < data.length; i += 4) {
      if (data[i + 3] > 0 && (data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200)) return true;
    }
    return false;
  });
}

export const graphPicture = (page: Page) =>
  page.getByRole('img', { name: 'グラフ' }).evaluate((canvas: HTMLCanvasElement) => canvas.toDataURL());

export async function expectNoSidewaysScrolling(page: Page) {
  const scrolls = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
  expect(scrolls).toBe(false);
}

// The file a button saves: its suggested name and its bytes.
export async function download(page: Page, button: string) {
  const saved = page.waitForEvent('download');
  await page.getByRole('button', { name: button }).click();
  const file = await saved;
  return { name: file.suggestedFilename(), bytes: readFileSync(await file.path()) };
}

// The native drawing of the graph of `lesson` (a lesson file's text) as SVG at the size of `svg`, which
// the page's saved SVG must equal.
export function nativeSvgLike(svg: string, lesson: string, folder: string): string {
  const [, width, height] = svg.match(/<svg[^>]* width="(\d+)" height="(\d+)"/)!;
  const lessonFile = path.join(folder, 'lesson.varnoka');
  const picture = path.join(folder, 'native.svg');
  writeFileSync(lessonFile, lesson);
  const result = spawnSync(nativeProgram(), ['--export-svg', picture, '--size', `${width}x${height}`, lessonFile], {
    encoding: 'utf8',
  });
  expect(result.status, result.stderr).toBe(0);
  return readFileSync(picture, 'utf8');
}
