// The lessons run in every engine and at every size, each checked against the native batch mode's
// numbers: the README's lesson with 元に戻す and やり直し, the comparison of two classes, and the
// layout of a lesson with every column of relative and cumulative frequencies, and a lesson handed as a
// link.
import assert from 'node:assert/strict';
import path from 'node:path';

import { largeTextProblems, layoutProblems } from '../layoutRules.js';
import { example, nativeAnswer, nativeLinkFragment, windowHandouts } from './native.js';

const heights = example('heights_cm.dat');

// The README's lesson after the load: each step adds what it shows to the screen.
const lessonSteps = ['度数分布表の作成', 'グラフの作成', '代表値の計算'];

const lessonShown = (screen) => ({
  table: screen.tables['度数分布表'],
  graphDrawn: screen.graphDrawn,
  values: screen.tables['代表値'],
  redoEnabled: screen.enabled['やり直し'],
});

// What the screen shows once the first `done` steps stand, in the batch mode's numbers.
const shownAfter = (done, native, redoEnabled) => ({
  table: done >= 1 ? native.table : undefined,
  graphDrawn: done >= 2,
  values: done >= 3 ? native.values : undefined,
  redoEnabled,
});

async function loadFirstSet(screen, file, native) {
  await screen.loadFile('保存データの読み込み', file);
  const loaded = (shown) => [shown.fields['ファイル名'], shown.fields['データ数']];
  await screen.eventually(`${path.basename(file)} loads`, loaded, [path.basename(file), native.counts[0]]);
}

async function runLessonSteps(screen, native) {
  for (const [index, step] of lessonSteps.entries()) {
    await screen.pressButton(step);
    await screen.eventually(`「${step}」`, lessonShown, shownAfter(index + 1, native, false));
  }
}

async function readmeLesson(screen) {
  const native = nativeAnswer([heights]);
  await screen.open();
  await loadFirstSet(screen, heights, native);
  await runLessonSteps(screen, native);
  await screen.screenshot('lesson');
  for (let done = lessonSteps.length - 1; done >= 0; --done) {
    await screen.pressButton('元に戻す');
    await screen.eventually(
      `元に戻す takes back 「${lessonSteps[done]}」`,
      lessonShown,
      shownAfter(done, native, true),
    );
  }
  for (let done = 1; done <= lessonSteps.length; ++done) {
    await screen.pressButton('やり直し');
    const shown = shownAfter(done, native, done < lessonSteps.length);
    await screen.eventually(`やり直し brings back 「${lessonSteps[done - 1]}」`, lessonShown, shown);
  }
}

async function comparison(screen) {
  const [first, second] = [example('50m_times.dat'), example('50m_times_class2.dat')];
  const native = nativeAnswer([first, '--compare', second]);
  await screen.open();
  await loadFirstSet(screen, first, native);
  await screen.loadFile('比較するデータの読み込み', second);
  // The values' header row holds the two sets' names.
  const compared = { names: native.values[0].slice(1), count: `${native.counts[1]} 個` };
  await screen.eventually('the compared set loads', (shown) => shown.comparison, compared);
  // A histogram shows the first set alone; the relative frequency polygon shows both.
  await screen.setSwitch('相対度数多角形', true);
  await runLessonSteps(screen, native);
  await screen.screenshot('comparison');
}

// The comparison as the batch mode's link hands it, pasted into the page's address: its table and graph
// stand, and its values are the batch mode's.
async function lessonLink(screen) {
  const args = [example('50m_times.dat'), '--compare', example('50m_times_class2.dat')];
  const native = nativeAnswer(args);
  await screen.open();
  await screen.openLink(nativeLinkFragment(args));
  const opened = (shown) => [shown.tables['度数分布表'], shown.graphDrawn];
  await screen.eventually('the link opens its lesson', opened, [native.table, true]);
  await screen.pressButton('代表値の計算');
  await screen.eventually('「代表値の計算」', (shown) => shown.tables['代表値'], native.values);
}

// The comparison made in the window and handed out as a link, pasted into the page's address: the
// window's table, its graph, and the window's values; then 「クラスに配る」 to hand it on.
async function windowLink(screen) {
  const { link, table, values } = windowHandouts().comparison;
  await screen.open();
  await screen.openLink(link.slice(link.indexOf('#')));
  const opened = (shown) => [shown.tables['度数分布表'], shown.graphDrawn];
  await screen.eventually("the link opens the window's lesson", opened, [table, true]);
  await screen.pressButton('代表値の計算');
  await screen.eventually('「代表値の計算」', (shown) => shown.tables['代表値'], values);
  // 「クラスに配る」 hands it on, its worksheet switch off on a first visit.
  await screen.pressButton('クラスに配る');
  const worksheetSwitch = (shown) => shown.switches['ワークシートにQRコードを付ける'];
  await screen.eventually('「クラスに配る」 opens', worksheetSwitch, false);
  await screen.screenshot('share');
}

// The layout rules, with and without 大きな文字 (chosen before the load), on the README's lesson once its
// table has the columns 相対度数, 累積度数 and 累積相対度数 and the graph is drawn, as a lesson on relative and
// cumulative frequencies shows it; 大きな文字 makes the numbers under the graph larger.
async function layoutOfWideTable(screen, t) {
  const columns = nativeAnswer(['--relative', '--cumulative', '--cumulative-relative', heights]);
  const native = nativeAnswer([heights]);
  const measurements = [];
  for (const largeText of [false, true]) {
    await t.test(largeText ? 'with 大きな文字' : 'without 大きな文字', async () => {
      await screen.open();
      await screen.setSwitch('大きな文字', largeText);
      await loadFirstSet(screen, heights, native);
      await screen.pressButton('度数分布表の作成');
      await screen.setSwitch('相対度数付き', true);
      await screen.toggleDisclosure('度数分布表の列');
      for (const label of ['累積度数', '累積相対度数']) await screen.setSwitch(label, true);
      await screen.eventually('the table with every column', (shown) => shown.tables['度数分布表'], columns.table);
      await screen.pressButton('グラフの作成');
      await screen.eventually('the graph', (shown) => shown.graphDrawn, true);
      const measurement = await screen.measureLayout();
      measurements.push(measurement);
      const problems = layoutProblems(measurement);
      const name = largeText ? 'layout-large-text' : 'layout';
      await screen.saveResult(name, { measurement, problems });
      await screen.screenshot(name);
      assert.deepEqual(problems, [], `measured: ${JSON.stringify(measurement)}`);
    });
  }
  await t.test('大きな文字 makes the numbers under the graph larger', () => {
    assert.deepEqual(largeTextProblems(...measurements), []);
  });
}

export const lessons = [
  [
    'the README lesson shows the table and values of the batch mode; 元に戻す and やり直し step through it',
    readmeLesson,
  ],
  ['the comparison of 50m_times and 50m_times_class2 shows the table and values of the batch mode', comparison],
  ['a link of the batch mode opens the comparison with the table, graph and values of the batch mode', lessonLink],
  ['a link made in the window opens the comparison with the table, graph and values of the window', windowLink],
  ['the layout of the lesson with every frequency column keeps the layout rules', layoutOfWideTable],
];
