// A comparison's table headers, 「度数(1組)」 and the like, wrap between words and before a parenthesis,
// never inside a word, in either text size.
import { expect, test } from '@playwright/test';

import { chooseFile, example, expectNoSidewaysScrolling } from './support';

test('a comparison table with every column splits no header word', async ({ page }) => {
  await page.goto('/');
  await chooseFile(page, '保存データの読み込み', example('50m_times.dat'));
  await expect(page.getByLabel('データ数')).not.toHaveValue('');
  await chooseFile(page, '比較するデータの読み込み', example('50m_times_class2.dat'));
  const comparison = page.getByRole('group', { name: '比較' });
  await comparison.getByLabel('最初のデータの名前').fill('1組');
  await comparison.getByLabel('比較するデータの名前').fill('2組');
  await comparison.getByLabel('比較するデータの名前').press('Enter');
  await page.getByRole('button', { name: '度数分布表の作成' }).click();
  await page.getByText('度数分布表の列', { exact: true }).first().click();
  for (const name of ['階級値', '累積度数', '累積相対度数']) await page.getByRole('checkbox', { name }).check();
  await page.getByRole('checkbox', { name: '相対度数付き' }).check();
  const headers = page.getByRole('table', { name: '度数分布表' }).locator('thead th');
  await expect(headers.last()).toHaveText('累積相対度数(%)(2組)');

  for (const largeText of [false, true]) {
    await page.getByRole('checkbox', { name: '大きな文字' }).setChecked(largeText);
    // Each header's text as the lines it is shown on, from where each character's box is.
    const shown = await headers.evaluateAll((cells) =>
      cells.map((cell) => {
        const lines: string[] = [];
        let lineTop = NaN;
        const texts = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
        for (let text = texts.nextNode() as Text | null; text; text = texts.nextNode() as Text | null) {
          for (let index = 0; index < text.length; index++) {
            const character = document.createRange();
            character.setStart(text, index);
            character.setEnd(text, index + 1);
            const top = Math.round(character.getClientRects()[0].top);
            if (top !== lineTop) lines.push('');
            lineTop = top;
            lines[lines.length - 1] += text.data[index];
          }
        }
        return lines;
      }),
    );
    const splitWords = shown.filter((lines) =>
      lines.slice(1).some((line, index) => !/[\s\u3000]$/.test(lines[index]) && !line.startsWith('(')),
    );
    expect(splitWords, `大きな文字: ${largeText}`).toEqual([]);
    // The headers are narrow enough that some do wrap: the check above saw line breaks.
    expect(shown.filter((lines) => lines.length > 1).length).toBeGreaterThan(0);
    await expectNoSidewaysScrolling(page);
  }
});
