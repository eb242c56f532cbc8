// Data and lesson files read in a Web Worker, one at a time: the worker has its own instance of the
// core, reads the file part by part (reporting how far it is) and hands over what the core read;
// when it ends, its memory goes with it. A new read, or cancel(), ends the worker of the one before:
// the latest pick always wins, and a cancelled read leaves nothing behind.
import type { ReadAnswer } from './core';

// What the page asks of the worker: the core's compiled module, the file, and how to read it.
export type ReadRequest = { kind: 'data'; column: number } | { kind: 'lesson'; name: string };
export interface WorkerOrder {
  module: WebAssembly.Module;
  file: Blob;
  request: ReadRequest;
}
// What the worker tells the page: how many bytes it has read, then the answer.
export type WorkerReport = { read: number } | { answer: ReadAnswer };

// The part of a Worker that the reads use.
export interface ReadingWorker {
  onmessage: ((event: MessageEvent<WorkerReport>) => void) | null;
  onerror: ((event: ErrorEvent) => void) | null;
  postMessage(order: WorkerOrder): void;
  terminate(): void;
}

const workerFailure = '読み込み中に問題が起きたため、ファイルを読み込めませんでした。';

export class FileReads {
  #running: { worker: ReadingWorker; settle: (answer: ReadAnswer | null) => void } | null = null;

  constructor(
    private readonly startWorker: () => ReadingWorker,
    private readonly module: Promise<WebAssembly.Module>,
  ) {}

  // The file read in a new worker, with the bytes read reported as they come; null when the read was
  // cancelled, by cancel() or by a later read.
  async read(file: Blob, request: ReadRequest, onRead: (bytes: number) => void): Promise<ReadAnswer | null> {
    this.cancel();
    const worker = this.startWorker();
    const answer = new Promise<ReadAnswer | null>((resolve) => {
      this.#running = { worker, settle: resolve };
    });
    worker.onmessage = ({ data }) => {
      if (this.#running?.worker !== worker) return;
      if ('read' in data) onRead(data.read);
      else this.#finish(worker, data.answer);
    };
    worker.onerror = () => this.#finish(worker, { error: workerFailure });
    const module = await this.module;
    if (this.#running?.worker === worker) worker.postMessage({ module, file, request });
    return answer;
  }

  // Ends the read that is running; whether there was one.
  cancel(): boolean {
    const running = this.#running;
    if (running) this.#finish(running.worker, null);
    return running !== null;
  }

  #finish(worker: ReadingWorker, answer: ReadAnswer | null) {
    if (this.#running?.worker !== worker) return;
    worker.terminate();
    this.#running.settle(answer);
    this.#running = null;
  }
}
