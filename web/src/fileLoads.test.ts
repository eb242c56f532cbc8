import { describe, expect, it } from 'vitest';

import type { ColumnPreview, ReadAnswer } from './core';
import { FileLoads, type LoadTexts, type Reads } from './fileLoads';
import type { ReadRequest } from './fileReads';
import { LessonStore } from './lessonStore';
import { FakeLesson, packed } from './testing/fakeLesson';

// The worker's reads as the test answers them, one answer per read, in order; null is a read cancelled.
class ScriptedReads implements Reads {
  requests: ReadRequest[] = [];
  constructor(private readonly answers: (ReadAnswer | null | Error)[]) {}
  async read(file: Blob, request: ReadRequest, onRead: (bytes: number) => void): Promise<ReadAnswer | null> {
    this.requests.push(request);
    onRead(file.size);
    const answer = this.answers.shift()!;
    if (answer instanceof Error) throw answer;
    return answer;
  }
  cancel(): boolean {
    return true;
  }
}

const texts: LoadTexts = {
  fileTooLargeMessage: (megabytes) => `${megabytes} MB までです`,
  cancelledLoadNotice: () => '中止しました',
  columnChoice: (columns: ColumnPreview[]) => ({ items: columns.map((column) => column.name), offered: 1 }),
};
const names = { lessonFileExtension: '.varnoka', pastedDataName: '貼り付けたデータ' };
const columns: ColumnPreview[] = ['番号', '身長'].map((name) => ({ name, firstValues: [], runningNumbers: false }));
const roomy = { maxValues: 1000, heapBytes: 2 ** 20 };
const settled = () => new Promise((resolve) => setTimeout(resolve));

function loads(answers: (ReadAnswer | null | Error)[], limits = roomy) {
  const store = new LessonStore(new FakeLesson(), { getItem: () => null, setItem: () => undefined });
  const reads = new ScriptedReads(answers);
  return { store, reads, loads: new FileLoads(store, texts, names, reads, limits) };
}

const file = (name: string, text = '1\n2\n3\n') => new File([text], name);

describe('loads of picked files', () => {
  it('asks which column of a file of several, then loads the one chosen as the set compared', async () => {
    const {
      store,
      reads,
      loads: load,
    } = loads([{ data: packed([150, 160]) }, { columns }, { data: packed([151, 152, 153], { column: '身長' }) }]);
    load.loadFile(file('1組.dat'), false);
    await settled();
    load.loadFile(file('2組.csv'), true);
    await settled();
    expect(store.getSnapshot().question).toMatchObject({ comparison: true, items: ['番号', '身長'], offered: 1 });
    expect(store.getSnapshot().state.compared).toBeNull();

    load.chooseColumn(1);
    await settled();
    expect(reads.requests.at(-1)).toEqual({ kind: 'data', column: 1 });
    const { state, question, reading } = store.getSnapshot();
    expect(state.compared).toEqual({ count: 3, name: '2組', source: '2組.csv', column: '身長' });
    expect(state.first?.count).toBe(2);
    expect([question, reading]).toEqual([null, null]);
  });

  it('opens a lesson file as a lesson, and a comparison’s file as data whatever its name', async () => {
    const lesson = { lesson: { first: { data: packed([1]) }, compared: null } };
    const { reads, loads: load } = loads([lesson, { data: packed([2]) }]);
    load.loadFile(file('授業.VARNOKA'), false);
    await settled();
    load.loadFile(file('授業.varnoka'), true);
    await settled();
    expect(reads.requests).toEqual([
      { kind: 'lesson', name: '授業.VARNOKA' },
      { kind: 'data', column: -1 },
    ]);
  });

  it('refuses a file too large for this device before reading it, with the size that loads', async () => {
    const { store, reads, loads: load } = loads([], { maxValues: 1000, heapBytes: 1000 });
    load.loadFile(file('大きい.dat', '1\n'.repeat(1000)), false);
    await settled();
    expect(reads.requests).toEqual([]);
    expect(store.getSnapshot().messages).toEqual(['0 MB までです']);
  });

  it.each([
    ['the worker’s failure', { error: '3 行目の「x」は数ではありません。' }, '3 行目の「x」は数ではありません。'],
    ['a read that rejects', new Error('読み込めませんでした'), '読み込めませんでした'],
  ])('shows %s and keeps the lesson', async (_, answer, message) => {
    const { store, loads: load } = loads([answer]);
    load.loadFile(file('a.dat'), false);
    await settled();
    expect(store.getSnapshot()).toMatchObject({ messages: [message], state: { first: null } });
  });

  it('takes nothing from a cancelled read, and 中止 tells the pupil', async () => {
    const { store, loads: load } = loads([null]);
    load.loadFile(file('a.dat'), false);
    load.cancel();
    await settled();
    expect(store.getSnapshot()).toMatchObject({ notice: '中止しました', reading: null, state: { first: null } });
  });

  it('loads pasted rows under their own name, and nothing for blank text', async () => {
    const { store, reads, loads: load } = loads([{ data: packed([12.5, 13]) }]);
    load.loadPasted(' \n');
    load.loadPasted('12.5\n13\n');
    await settled();
    expect(reads.requests).toHaveLength(1);
    expect(store.getSnapshot().state.first?.source).toBe('貼り付けたデータ');
  });
});
