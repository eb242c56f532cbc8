// Picked files on their way into the lesson: refused at once when too large for this device, read in
// the worker while the store shows how far, then handed to the document as the first set, the set
// compared or a whole lesson. A file of several columns asks which one first.
import type { Core, ReadAnswer, Texts } from './core';
import type { FileReads, ReadRequest } from './fileReads';
import type { LessonStore, PickedFile } from './lessonStore';
import { type MemoryLimits, refusedSize } from './loadLimits';

const anyColumn: ReadRequest = { kind: 'data', column: -1 };

// What the loads ask of the core and of the worker's reads.
export type LoadTexts = Pick<Core, 'fileTooLargeMessage' | 'cancelledLoadNotice' | 'columnChoice'>;
export type Reads = Pick<FileReads, 'read' | 'cancel'>;
// The names the loads give: the lesson file's extension, and the source of pasted rows.
export type LoadNames = Pick<Texts, 'lessonFileExtension' | 'pastedDataName'>;

export class FileLoads {
  constructor(
    private readonly store: LessonStore,
    private readonly core: LoadTexts,
    private readonly names: LoadNames,
    private readonly reads: Reads,
    private readonly limits: MemoryLimits,
  ) {}

  // A data file, or outside a comparison a lesson file (.varnoka), which opens the lesson it holds.
  loadFile(file: File, comparison: boolean): void {
    const opensLesson = !comparison && file.name.toLowerCase().endsWith(this.names.lessonFileExtension);
    const request: ReadRequest = opensLesson ? { kind: 'lesson', name: file.name } : anyColumn;
    this.#read({ file, name: file.name }, request, comparison);
  }

  loadPasted(text: string): void {
    if (text.trim()) this.#read({ file: new Blob([text]), name: this.names.pastedDataName }, anyColumn, false);
  }

  // The column the pupil chose of the file that asked.
  chooseColumn(index: number): void {
    const question = this.store.getSnapshot().question;
    if (question) this.#read(question.pick, { kind: 'data', column: index }, question.comparison);
  }

  // 「中止」: the read running ends and the lesson stays as it was.
  cancel = (): void => {
    if (!this.reads.cancel()) return;
    this.store.showReading(null);
    this.store.showNotice(this.core.cancelledLoadNotice());
  };

  #read(pick: PickedFile, request: ReadRequest, comparison: boolean): void {
    this.#readAndTake(pick, request, comparison).catch(this.store.report);
  }

  async #readAndTake(pick: PickedFile, request: ReadRequest, comparison: boolean): Promise<void> {
    const largest = refusedSize(pick.file.size, this.limits);
    if (largest !== null) {
      this.reads.cancel();
      this.store.showReading(null);
      return this.store.showMessages([this.core.fileTooLargeMessage(largest)]);
    }
    const progress = (read: number) => this.store.showReading({ name: pick.name, size: pick.file.size, read });
    progress(0);
    const answer = await this.reads.read(pick.file, request, progress);
    // A read cancelled, or overtaken by a later one, hands over nothing.
    if (answer === null) return;
    this.store.showReading(null);
    this.#take(pick, comparison, answer);
  }

  #take(pick: PickedFile, comparison: boolean, read: ReadAnswer): void {
    this.store.ask(null);
    if ('error' in read) return this.store.showMessages([read.error]);
    const answer =
      'lesson' in read
        ? this.store.run((lesson) => lesson.takeLesson(read.lesson))
        : 'data' in read
          ? this.store.run((lesson) =>
              comparison ? lesson.takeComparison(read.data, pick.name) : lesson.takeLoaded(read.data, pick.name),
            )
          : read;
    if (answer && 'columns' in answer) this.store.ask({ pick, comparison, ...this.core.columnChoice(answer.columns) });
  }
}
