// What the browser tests share: the example files of the repository and loading a file the way a
// pupil does, through the load button's file chooser.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import type { Page } from '@playwright/test';

export const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const heights = path.join(root, 'examples', 'heights_cm.dat');

export async function chooseFile(page: Page, file: string | { name: string; mimeType: string; buffer: Buffer }) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: '保存データの読み込み' }).click();
  await (await chooser).setFiles(file);
}
