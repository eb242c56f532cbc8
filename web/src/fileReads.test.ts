import { describe, expect, it } from 'vitest';

import type { ReadAnswer } from './core';
import { FileReads, type ReadingWorker, type WorkerOrder, type WorkerReport } from './fileReads';

// A worker the test drives: it keeps its order and says what the worker would say.
class FakeWorker implements ReadingWorker {
  onmessage: ((event: MessageEvent<WorkerReport>) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  order: WorkerOrder | null = null;
  terminated = false;
  postMessage(order: WorkerOrder) {
    this.order = order;
  }
  terminate() {
    this.terminated = true;
  }
  say(report: WorkerReport) {
    this.onmessage?.({ data: report } as MessageEvent<WorkerReport>);
  }
}

function reads() {
  const workers: FakeWorker[] = [];
  const module = {} as WebAssembly.Module;
  const fileReads = new FileReads(() => {
    workers.push(new FakeWorker());
    return workers.at(-1)!;
  }, Promise.resolve(module));
  return { fileReads, workers, module };
}

const file = new Blob(['1\n2\n']);
const answer: ReadAnswer = { columns: [] };
const ordered = () => new Promise((resolve) => setTimeout(resolve));

describe('reads of files in a worker', () => {
  it('hands the worker the module, the file and the request, reports the bytes read and ends it with the answer', async () => {
    const { fileReads, workers, module } = reads();
    const read: number[] = [];
    const done = fileReads.read(file, { kind: 'data', column: 2 }, (bytes) => read.push(bytes));
    await ordered();
    expect(workers[0].order).toEqual({ module, file, request: { kind: 'data', column: 2 } });
    workers[0].say({ read: 2 });
    workers[0].say({ read: 4 });
    workers[0].say({ answer });
    expect(await done).toBe(answer);
    expect(read).toEqual([2, 4]);
    expect(workers[0].terminated).toBe(true);
    expect(fileReads.cancel()).toBe(false);
  });

  it('lets the latest read win: an earlier one ends at once and nothing of it comes later', async () => {
    const { fileReads, workers } = reads();
    const earlierRead: number[] = [];
    const earlier = fileReads.read(file, { kind: 'data', column: -1 }, (bytes) => earlierRead.push(bytes));
    const later = fileReads.read(file, { kind: 'lesson', name: 'a.varnoka' }, () => {});
    expect(await earlier).toBeNull();
    expect(workers[0].terminated).toBe(true);
    workers[0].say({ read: 4 });
    workers[0].say({ answer: { error: 'late' } });
    workers[1].say({ answer });
    expect(await later).toBe(answer);
    expect(earlierRead).toEqual([]);
    await ordered();
    expect(workers[0].order).toBeNull();
  });

  it('cancels the read running, and says whether there was one', async () => {
    const { fileReads, workers } = reads();
    const done = fileReads.read(file, { kind: 'data', column: -1 }, () => {});
    expect(fileReads.cancel()).toBe(true);
    expect(await done).toBeNull();
    expect(workers[0].terminated).toBe(true);
    workers[0].say({ answer });
    expect(fileReads.cancel()).toBe(false);
  });

  it('answers a worker that fails with a message', async () => {
    const { fileReads, workers } = reads();
    const done = fileReads.read(file, { kind: 'data', column: -1 }, () => {});
    workers[0].onerror?.({} as ErrorEvent);
    expect(await done).toEqual({ error: expect.stringMatching(/読み込めませんでした/) });
    expect(workers[0].terminated).toBe(true);
  });
});
