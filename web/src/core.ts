// The lesson session of the WebAssembly core, typed as the app uses it.
import createVarnoka from '@core/varnoka_core.mjs';

// The 2D context of a page's canvas or of an OffscreenCanvas, which the core draws on.
export type DrawingContext = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

export type RelativeForm = 'percent' | 'decimal2' | 'decimal3';

// The boxes and choices of the screen that every table and graph command reads.
export interface LessonInputs {
  firstBound: string;
  width: string;
  count: string;
  classMark: boolean;
  relative: boolean;
  cumulative: boolean;
  cumulativeRelative: boolean;
  relativeForm: RelativeForm;
  xUnit: string;
  yUnit: string;
  tickStep: number;
  graphKind: number;
  markers: boolean;
  boxplot: boolean;
}

export interface ColumnPreview {
  name: string;
  firstValues: string[];
  runningNumbers: boolean;
}

export interface Failure {
  error: string;
}
export interface TableAnswer {
  built: boolean;
  warnings: string[];
}
export interface LoadAnswer {
  warnings: string[];
  firstBound: string;
  width: string;
  unit: string;
  table: TableAnswer;
}
export interface ColumnQuestion {
  columns: ColumnPreview[];
}
export type LoadResult = LoadAnswer | ColumnQuestion | Failure;

// Data a DataFileReader read, handed from the worker to the page's session; its arrays are transferred.
export interface PackedContents {
  values: Float64Array;
  keptIndices: Uint32Array;
  keptEnds: Uint32Array;
  keptChars: Uint8Array;
  column: string;
  unit: string;
  warnings: string[];
}
export interface PackedSet {
  data: PackedContents;
  source: string;
  name: string;
}
export interface PackedLesson {
  first: PackedSet;
  compared: PackedSet | null;
  problem: string;
  inputs: LessonInputs;
  tableShown: boolean;
  graphShown: boolean;
}
// What a reader answers: the data, the columns to choose from, a lesson file, or why the file does not load.
export type ReadAnswer = { data: PackedContents } | ColumnQuestion | { lesson: PackedLesson } | Failure;

// A data or lesson file read in the worker: room for its bytes, its bytes part by part, then read.
export interface DataFileReader {
  reserve(size: number): object | Failure;
  append(part: Uint8Array): void;
  read(column: number): ReadAnswer;
  readLesson(name: string): ReadAnswer;
  delete(): void;
}

export interface SetInfo {
  count: number;
  name: string;
  source: string;
  column: string;
}

export interface LessonStep {
  item: string;
  title: string;
  lines: string[];
}

export interface LessonSession {
  load(bytes: Uint8Array, name: string, column: number): LoadResult;
  loadComparison(bytes: Uint8Array, name: string, column: number, inputs: LessonInputs): LoadResult;
  takeLoaded(data: PackedContents, name: string): LoadAnswer | Failure;
  takeComparison(data: PackedContents, name: string, inputs: LessonInputs): LoadAnswer | Failure;
  takeLesson(lesson: PackedLesson): OpenedLesson | Failure;
  stopComparison(inputs: LessonInputs): TableAnswer | Failure;
  renameSets(first: string, compared: string, inputs: LessonInputs): TableAnswer | Failure;
  buildTable(inputs: LessonInputs): TableAnswer | Failure;
  drawGraph(inputs: LessonInputs): TableAnswer | Failure;
  redrawGraph(inputs: LessonInputs): TableAnswer | Failure;
  firstSet(): SetInfo;
  comparedSet(): SetInfo | null;
  valueTexts(start: number, count: number): string[];
  tableRows(): string[][] | null;
  valueRows(): { label: string; text: string }[];
  valuesGrid(): string[][] | null;
  hasGraph(): boolean;
  graphNote(): string;
  setsTitle(): string;
  paintGraph(context: DrawingContext, width: number, height: number): void;
  graphSvg(width: number, height: number): string;
  tableText(): string;
  tableHtml(): string;
  paintTable(context: DrawingContext): { width: number; height: number };
  saveLesson(inputs: LessonInputs, problem: string): string | Failure;
}

// A lesson file opened: its 問題, the boxes and choices it was saved with, the warnings of its table.
export interface OpenedLesson {
  problem: string;
  inputs: LessonInputs;
  warnings: string[];
}

export interface Core {
  LessonSession: new () => LessonSession;
  DataFileReader: new () => DataFileReader;
  // The most values a data file may hold, and the most bytes the module's memory can grow to.
  maxDataValues: number;
  heapLimit(): number;
  // The message refusing a file larger than the `megabytes` that load on this device, and what a
  // stopped load says.
  fileTooLargeMessage(megabytes: number): string;
  cancelledLoadNotice(): string;
  lessonSteps(): LessonStep[];
  japaneseDate(year: number, month: number, day: number): string;
}

export function isFailure(answer: object): answer is Failure {
  return 'error' in answer;
}

// An instance of the core on its module compiled in advance (the page's, or the worker's, handed the
// page's module): the glue hands over its imports and is handed the instance.
export function startCore(compiled: Promise<WebAssembly.Module>): Promise<Core> {
  return createVarnoka({
    instantiateWasm(imports: WebAssembly.Imports, started: (instance: WebAssembly.Instance) => void) {
      compiled.then((module) => WebAssembly.instantiate(module, imports)).then(started);
      return {};
    },
  });
}
