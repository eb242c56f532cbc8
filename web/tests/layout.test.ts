// The graph read against the table on a tablet, a laptop and a projector: after the lesson of the
// README (the heights, 相対度数, 累積度数 and 累積相対度数, the histogram), at each window size, with and
// without 大きな文字, the whole graph is in sight with the table's header row, takes its share of the
// window, and its axis numbers grow with 大きな文字. Measured in the page by layoutProbe.js and judged by
// layoutRules.js, which other browsers' runs share.
import { expect, type Page, test } from '@playwright/test';

import { measureLayout } from '../layoutProbe.js';
import { largeTextProblems, layoutProblems } from '../layoutRules.js';
import { canvasHasInk, chooseFile, example } from './support';

// An XGA projector or a laptop, an iPad held either way (a finger the only pointer: every target
// 44 px high), laptops, a full HD projector.
const windows = [
  { width: 1024, height: 768, touch: false },
  { width: 1024, height: 768, touch: true },
  { width: 768, height: 1024, touch: true },
  { width: 1366, height: 768, touch: false },
  { width: 1280, height: 800, touch: false },
  { width: 1920, height: 1080, touch: false },
];

// The layout once the page has answered the last command: sizes follow the window in the frames after
// it, so the measurement is taken again until two agree.
async function settledLayout(page: Page) {
  let last = '';
  for (;;) {
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const measurement = await page.evaluate(measureLayout);
    if (JSON.stringify(measurement) === last) return measurement;
    last = JSON.stringify(measurement);
  }
}

async function drawGraph(page: Page) {
  await page.getByRole('button', { name: 'グラフの作成' }).click();
  await expect.poll(() => canvasHasInk(page)).toBe(true);
}

async function tableWithEveryRelativeColumn(page: Page) {
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  await page.getByText('度数分布表の列', { exact: true }).first().click();
  for (const name of ['累積度数', '累積相対度数']) await page.getByRole('checkbox', { name }).check();
  await page.getByRole('checkbox', { name: '相対度数付き' }).check();
}

// The lesson with 大きな文字 as chosen before the load.
async function measuredLesson(page: Page, largeText: boolean) {
  await page.goto('/');
  await page.getByRole('checkbox', { name: '大きな文字' }).setChecked(largeText);
  await chooseFile(page, '保存データの読み込み', example('heights_cm.dat'));
  await expect(page.getByLabel('データ数')).toHaveValue('40');
  await tableWithEveryRelativeColumn(page);
  await drawGraph(page);
  return settledLayout(page);
}

for (const { width, height, touch } of windows) {
  test(`at ${width} × ${height}${touch ? ' on a tablet' : ''} the whole graph shows with the table's header, its numbers larger with 大きな文字`, async ({
    browser,
    baseURL,
  }) => {
    const context = await browser.newContext({ viewport: { width, height }, hasTouch: touch, baseURL });
    const page = await context.newPage();
    const usual = await measuredLesson(page, false);
    const large = await measuredLesson(page, true);
    expect(layoutProblems(usual)).toEqual([]);
    expect(layoutProblems(large)).toEqual([]);
    expect(largeTextProblems(usual, large)).toEqual([]);

    // 大きな文字 switched on over a graph drawn without it keeps the graph in sight, as switched off.
    await page.getByRole('checkbox', { name: '大きな文字' }).uncheck();
    expect(layoutProblems(await settledLayout(page))).toEqual([]);
    await page.getByRole('checkbox', { name: '大きな文字' }).check();
    expect(layoutProblems(await settledLayout(page))).toEqual([]);
    await context.close();
  });
}

test('a comparison on a 1920 × 1080 projector gives both polygons a wide graph beside the wide table', async ({
  page,
}) => {
  await page.setViewportSize({ width: 1920, height: 1080 });
  for (const largeText of [false, true]) {
    await page.goto('/');
    await page.getByRole('checkbox', { name: '大きな文字' }).setChecked(largeText);
    await chooseFile(page, '保存データの読み込み', example('50m_times.dat'));
    await expect(page.getByLabel('データ数')).toHaveValue('40');
    await chooseFile(page, '比較するデータの読み込み', example('50m_times_class2.dat'));
    const comparison = page.getByRole('group', { name: '比較' });
    await comparison.getByLabel('最初のデータの名前').fill('1組');
    await comparison.getByLabel('比較するデータの名前').fill('2組');
    await comparison.getByLabel('比較するデータの名前').press('Enter');
    await tableWithEveryRelativeColumn(page);
    await page.getByRole('radio', { name: '相対度数多角形' }).check();
    await drawGraph(page);
    // The rules take a graph narrower than it is tall for a problem.
    expect(layoutProblems(await settledLayout(page))).toEqual([]);
  }
});
