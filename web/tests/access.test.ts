// Reaching the lesson without a mouse: the keyboard's Tab order with a focus that can be seen, and
// targets large enough for a finger on a tablet.
import { expect, test } from '@playwright/test';

import { chooseFile, example } from './support';

test('Tab walks the lesson in order, and the focus ring is plain to see', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: '使い方' }).focus();
  const order = [
    '印刷',
    '大きな文字',
    '問題',
    '保存データの読み込み',
    'データの貼り付け',
    '貼り付けたデータの読み込み',
  ];
  const reached: string[] = [];
  for (let step = 0; step < order.length; step++) {
    await page.keyboard.press('Tab');
    reached.push(
      await page.evaluate(() => {
        const focused = document.activeElement as HTMLElement;
        return (focused.closest('label') ?? focused).textContent?.trim() ?? '';
      }),
    );
  }
  expect(reached).toEqual(order);
  const ring = await page.evaluate(() => {
    const style = getComputedStyle(document.activeElement!);
    return { width: parseFloat(style.outlineWidth), style: style.outlineStyle };
  });
  expect(ring.style).toBe('solid');
  expect(ring.width).toBeGreaterThanOrEqual(3);

  // Enter presses the focused button, Esc closes the dialog it opened and the focus goes back.
  await page.getByRole('button', { name: '使い方' }).focus();
  await page.keyboard.press('Enter');
  const guide = page.getByRole('dialog', { name: '資料を活用しよう' });
  await expect(guide).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(guide).toBeHidden();
  await expect(page.getByRole('button', { name: '使い方' })).toBeFocused();
});

// Touch screens: a tablet's, where a finger is the only pointer, and a convertible laptop's, whose
// touchpad stays the main pointer (pointer: fine) beside the screen's touch (any-pointer: coarse).
const touchScreens = [
  { device: 'a tablet', hasTouch: true, args: [], mainPointer: '(pointer: coarse)' },
  {
    device: 'a convertible laptop',
    hasTouch: false,
    args: ['--blink-settings=primaryPointerType=4,availablePointerTypes=6'],
    mainPointer: '(pointer: fine)',
  },
];

for (const { device, hasTouch, args, mainPointer } of touchScreens) {
  test(`on ${device}, every button, box and switch is at least 44 px high, and 大きな文字 enlarges the check boxes`, async ({
    playwright,
    launchOptions,
    viewport,
    baseURL,
  }) => {
    const browser = await playwright.chromium.launch({ ...launchOptions, args });
    try {
      const page = await browser.newPage({ hasTouch, viewport, baseURL });
      await page.goto('/');
      expect(await page.evaluate((query) => matchMedia(query).matches, mainPointer)).toBe(true);
      await chooseFile(page, '保存データの読み込み', example('heights_cm.dat'));
      await page.getByRole('button', { name: '度数分布表の作成' }).click();
      const targets = page.locator(
        'button:visible, input:visible:not([type=checkbox]):not([type=radio]), select:visible, label:visible:has(> input[type=checkbox]), label:visible:has(> input[type=radio])',
      );
      const largeText = page.getByRole('checkbox', { name: '大きな文字' });
      const checkBoxHeights: number[] = [];
      for (const large of [false, true]) {
        await largeText.setChecked(large);
        const small = await targets.evaluateAll((elements) =>
          elements
            .filter((element) => element.getBoundingClientRect().height < 44)
            .map(
              (element) => element.textContent || element.getAttribute('aria-label') || element.outerHTML.slice(0, 60),
            ),
        );
        expect(small, `大きな文字: ${large}`).toEqual([]);
        checkBoxHeights.push((await largeText.boundingBox())!.height);
      }
      expect(checkBoxHeights[0]).toBeGreaterThanOrEqual(24);
      expect(checkBoxHeights[1]).toBeGreaterThan(checkBoxHeights[0]);
    } finally {
      await browser.close();
    }
  });
}
