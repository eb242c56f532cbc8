// Lessons made in the window and handed out as links open in the page as the window showed them: the
// window's table and values, and its graph as the native program draws the window's lesson; offline too.
import { expect, type Page, test } from '@playwright/test';

import { type Handout, windowHandouts } from '../engines/native.js';
import { cellsOf, download, nativeSvgLike } from './support';

let handouts: ReturnType<typeof windowHandouts>;
test.beforeAll(() => {
  handouts = windowHandouts();
});

// The page shows the handout's table and values, as the window's grids did.
async function expectWindowsLesson(page: Page, handout: Handout) {
  await expect.poll(() => cellsOf(page.getByRole('table', { name: '度数分布表' }))).toEqual(handout.table);
  await page.getByRole('button', { name: '代表値の計算' }).click();
  expect(await cellsOf(page.getByRole('table', { name: '代表値' }))).toEqual(handout.values);
}

for (const name of ['heights', 'comparison'] as const) {
  test(`the window's ${name} lesson opens from its link with the window's table, values and graph`, async ({
    page,
  }, info) => {
    const handout = handouts[name];
    await page.goto(handout.link);
    await expectWindowsLesson(page, handout);
    const svg = (await download(page, 'SVGで保存')).bytes.toString('utf8');
    expect(svg).toBe(nativeSvgLike(svg, handout.lessonFile, info.outputPath()));
  });
}

test("the window's link opens offline once the app is kept on the device", async ({ context, page }) => {
  await page.goto('./');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.goto(handouts.comparison.link);
  await expectWindowsLesson(page, handouts.comparison);
});
