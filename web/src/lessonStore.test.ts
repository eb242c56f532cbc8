import { describe, expect, it } from 'vitest';

import type { Lesson } from './core';
import { type DeviceStorage, LessonStore } from './lessonStore';
import { FakeLesson, packed, tickStepRefused } from './testing/fakeLesson';

// This device's storage as a map, which can refuse to write as a private window does.
function storage(kept: Record<string, string> = {}, refusesWrites = false) {
  const map = new Map(Object.entries(kept));
  const device: DeviceStorage = {
    getItem: (key) => map.get(key) ?? null,
    setItem: (key, text) => {
      if (refusesWrites) throw new DOMException('quota', 'QuotaExceededError');
      map.set(key, text);
    },
  };
  return { device, map };
}

function started(lesson: Lesson = new FakeLesson(), device = storage().device) {
  const store = new LessonStore(lesson, device);
  let changes = 0;
  store.subscribe(() => changes++);
  return { store, lesson, changes: () => changes };
}

const afterRender = () => new Promise((resolve) => setTimeout(resolve));

describe('the lesson store', () => {
  it('shows the document after every command, with the warnings it answered', () => {
    const { store, changes } = started();
    const before = store.getSnapshot();
    store.run((lesson) => lesson.takeLoaded(packed([3, 1, 2], { warnings: ['2 行目は空です'] }), 'a.dat'));
    const loaded = store.getSnapshot();
    expect(loaded).not.toBe(before);
    expect(loaded.state.first).toEqual({ count: 3, name: 'a', source: 'a.dat', column: '' });
    expect(loaded.messages).toEqual(['2 行目は空です']);
    expect(loaded.state.canUndo).toBe(true);

    store.run((lesson) => lesson.buildTable());
    store.changeInputs({ relative: true });
    expect(store.getSnapshot().state.tableRows?.[0]).toEqual(['以上　未満', '度数', '相対度数']);
    expect(store.getSnapshot().messages).toEqual([]);
    expect(changes()).toBe(3);
  });

  it('shows why a command was refused, with the document as it was', () => {
    const { store } = started();
    store.showNotice('度数分布表をコピーしました');
    const before = store.getSnapshot().state;
    expect(store.run((lesson) => lesson.changeInputs({ tickStep: 25 }))).toEqual({ error: tickStepRefused });
    const { state, messages, notice } = store.getSnapshot();
    expect(messages).toEqual([tickStepRefused]);
    expect(notice).toBe('');
    expect(state).toEqual(before);
    store.dismissMessages();
    expect(store.getSnapshot().messages).toEqual([]);
  });

  it('remembers the choices on this device after every command and hands them back at the next start', () => {
    const { device, map } = storage();
    const { store } = started(new FakeLesson(), device);
    store.changeInputs({ graphKind: 2, tickStep: 10 });
    store.chooseLargeText(true);
    expect(JSON.parse(map.get('varnoka.choices')!)).toEqual({ graphKind: 2, tickStep: 10, relative: false });

    const next = started(new FakeLesson(), device).store.getSnapshot();
    expect(next.state.inputs).toMatchObject({ graphKind: 2, tickStep: 10 });
    expect(next.largeText).toBe(true);
  });

  it.each([
    ['text that is not JSON', '{graphKind: 2'],
    ['a number', '3'],
    ['null', 'null'],
  ])('starts with the first choices when the device keeps %s', (_, text) => {
    const { store } = started(new FakeLesson(), storage({ 'varnoka.choices': text }).device);
    expect(store.getSnapshot().state.inputs.graphKind).toBe(0);
  });

  it('goes on when the device refuses to store the choices', () => {
    const { store } = started(new FakeLesson(), storage({}, true).device);
    store.changeInputs({ graphKind: 1 });
    store.chooseLargeText(true);
    expect(store.getSnapshot()).toMatchObject({ messages: [], largeText: true, state: { inputs: { graphKind: 1 } } });
  });

  it.each([
    ['an Error', new Error('値を読めませんでした。'), '値を読めませんでした。'],
    ['something else', 42, 'プログラムの内部で問題が起きました。もう一度操作してください。'],
  ])('shows a command that raises %s as a message', (_, raised, message) => {
    const { store } = started();
    const answer = store.run(() => {
      throw raised;
    });
    expect(answer).toBeNull();
    expect(store.getSnapshot().messages).toEqual([message]);
  });

  it('shows a failed query’s message once, after the render that asked', async () => {
    const { store, changes } = started();
    store.run((lesson) => lesson.takeLoaded(packed([1, 2]), 'a.dat'));
    expect(store.query((lesson) => lesson.valueTexts(0, 2))).toEqual(['1', '2']);
    const changesBefore = changes();
    expect(store.query((lesson) => lesson.valueTexts(1, 5))).toBeUndefined();
    expect(store.query((lesson) => lesson.valueTexts(1, 5))).toBeUndefined();
    expect(changes()).toBe(changesBefore);
    await afterRender();
    expect(store.getSnapshot().messages).toEqual(['6 番目の値はありません']);
    expect(changes()).toBe(changesBefore + 1);
  });

  it('shows what an action raises or rejects with', async () => {
    const { store } = started();
    store.attempt((lesson) => void lesson.tableText());
    expect(store.getSnapshot().messages).toEqual(['度数分布表がありません']);
    store.attempt(async () => {
      await afterRender();
      throw new Error('クリップボードに書けません');
    });
    await afterRender();
    await afterRender();
    expect(store.getSnapshot().messages).toEqual(['クリップボードに書けません']);
  });
});
