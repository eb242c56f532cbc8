// The WebAssembly core as the app uses it: the lesson's document with its commands and queries, the
// reader of files that runs in the worker, and the texts and names the screen shows.
import createVarnoka from '@core/varnoka_core.mjs';

// The 2D context of a page's canvas or of an OffscreenCanvas, which the core draws on.
export type DrawingContext = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

export type RelativeForm = 'percent' | 'decimal2' | 'decimal3';

// What a link hands a class: 「データだけ」, or 「表とグラフまで」 with the table and graph as they stand.
export type LinkContent = 'data' | 'tableGraph';

// The boxes and choices of the table and the graph, as the document holds them.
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

// A set of values: how many, its name in a comparison, the file it came from and the column read.
export interface SetInfo {
  count: number;
  name: string;
  source: string;
  column: string;
}

// A graph kept under the lesson, with the caption that names its kind and class width.
export interface KeptGraphInfo {
  id: number;
  caption: string;
}

// One representative value of the first set: 「平均値」 and its text.
export interface ValueRow {
  label: string;
  text: string;
}

// The whole document as the screen shows it; the core hands a new object after every change.
export interface LessonState {
  first: SetInfo | null;
  compared: SetInfo | null;
  inputs: LessonInputs;
  problem: string;
  valuesShown: boolean;
  // The table's header, classes and total; null while no table is shown.
  tableRows: string[][] | null;
  valueRows: ValueRow[];
  // A comparison's values, both sets side by side; null without a comparison.
  valuesGrid: string[][] | null;
  hasGraph: boolean;
  graphNote: string;
  setsTitle: string;
  kept: KeptGraphInfo[];
  canUndo: boolean;
  canRedo: boolean;
}

export interface Failure {
  error: string;
}
export interface Warnings {
  warnings: string[];
}
// What a command answers: what to warn about once it is done, or why it was refused.
export type Answer = Warnings | Failure;

export interface ColumnPreview {
  name: string;
  firstValues: string[];
  runningNumbers: boolean;
}
// A file of several data columns: the columns to choose from.
export interface ColumnsToChoose {
  columns: ColumnPreview[];
}
export type LoadResult = Warnings | ColumnsToChoose | Failure;

// Data a DataFileReader read, handed from the worker to the page's lesson; its arrays are transferred.
export interface PackedContents {
  values: Float64Array;
  keptIndices: Uint32Array;
  keptEnds: Uint32Array;
  keptChars: Uint8Array;
  column: string;
  unit: string;
  warnings: string[];
}
// A lesson file as the worker read it. The page hands it to Lesson.takeLesson as it came; the worker
// reads only its sets, whose arrays it transfers.
export interface PackedLesson {
  first: { data: PackedContents };
  compared: { data: PackedContents } | null;
}
// What a reader answers: the data, the columns to choose from, a lesson file, or why the file does not load.
export type ReadAnswer = { data: PackedContents } | ColumnsToChoose | { lesson: PackedLesson } | Failure;

// A data or lesson file read in the worker: room for its bytes, its bytes part by part, then read.
export interface DataFileReader {
  reserve(size: number): object | Failure;
  append(part: Uint8Array): void;
  read(column: number): ReadAnswer;
  readLesson(name: string): ReadAnswer;
  delete(): void;
}

// The lesson's document. Every command is one step that 元に戻す takes back; commands answer, and
// never raise. Queries raise an Error with a Japanese message when they fail.
export interface Lesson {
  state(): LessonState;

  takeLoaded(data: PackedContents, name: string): LoadResult;
  takeComparison(data: PackedContents, name: string): LoadResult;
  stopComparison(): Answer;
  renameSets(first: string, compared: string): Answer;
  changeInputs(change: Partial<LessonInputs>): Answer;
  typeProblem(text: string): Answer;
  buildTable(): Answer;
  drawGraph(): Answer;
  showValues(): Answer;
  keepGraph(): Answer;
  removeKeptGraph(id: number): Answer;
  takeLesson(lesson: PackedLesson): Answer;
  saveLesson(): string | Failure;
  // A lesson link (whole, or its fragment) opened as the lesson; a link that does not read changes nothing.
  openLink(link: string): Answer;
  // The link of the lesson as it stands, at the address `base`.
  shareLink(content: LinkContent, base: string): string | Failure;
  undo(): Answer;
  redo(): Answer;
  // The choices this device remembers between visits: handed back at start (what the core does not
  // know, or finds out of range, it leaves), and asked for after every change.
  restoreChoices(saved: object): void;
  rememberedChoices(): object;

  valueTexts(start: number, count: number): string[];
  paintGraph(context: DrawingContext, width: number, height: number): void;
  paintKeptGraph(id: number, context: DrawingContext, width: number, height: number): void;
  graphSvg(width: number, height: number): string;
  tableText(): string;
  tableHtml(): string;
  paintTable(context: DrawingContext): { width: number; height: number };
  delete(): void;
}

export interface LessonStep {
  item: string;
  title: string;
  lines: string[];
}

// The messages and names the screen shows that no command answers.
export interface Texts {
  noTable: string;
  noGraph: string;
  tableCopied: string;
  clipboardRefused: string;
  // In the order of LessonInputs.graphKind's numbers.
  graphKinds: string[];
  // In the order of the relative forms 'percent', 'decimal2', 'decimal3'.
  relativeForms: string[];
  tablePictureName: string;
  // The source named for pasted rows, and the lesson file's extension (".varnoka").
  pastedDataName: string;
  lessonFileExtension: string;
  // The line under a lesson link's QR code, the switch that prints it on the worksheet, and the notice
  // of a copied link.
  readQrCode: string;
  worksheetQr: string;
  // What a link carries, in the order 'data', 'tableGraph'.
  linkContents: string[];
  linkCopied: string;
}

// The columns of a file as buttons, and the one offered first.
export interface ColumnChoice {
  items: string[];
  offered: number;
}

export interface Core {
  Lesson: new () => Lesson;
  DataFileReader: new () => DataFileReader;
  // The most values a data file may hold, and the most bytes the module's memory can grow to.
  maxDataValues: number;
  heapLimit(): number;
  // The message refusing a file larger than the `megabytes` that load on this device, and what a
  // stopped load says.
  fileTooLargeMessage(megabytes: number): string;
  cancelledLoadNotice(): string;
  lessonSteps(): LessonStep[];
  texts(): Texts;
  // The tick steps a lesson takes.
  tickStepRange(): { min: number; max: number };
  graphFileName(kind: number, format: 'png' | 'svg'): string;
  lessonFileName(name: string): string;
  // The worksheet's date, today's.
  todayInJapanese(): string;
  columnChoice(columns: ColumnPreview[]): ColumnChoice;
}

export function isFailure(answer: object): answer is Failure {
  return 'error' in answer;
}

// An instance of the core on its module compiled in advance (the page's, or the worker's, handed the
// page's module): the glue hands over its imports and is handed the instance.
export function startCore(compiled: Promise<WebAssembly.Module>): Promise<Core> {
  // A module that cannot be fetched, compiled or instantiated rejects: the glue itself would wait forever.
  return new Promise<Core>((resolve, reject) => {
    createVarnoka({
      instantiateWasm(imports: WebAssembly.Imports, started: (instance: WebAssembly.Instance) => void) {
        compiled.then((module) => WebAssembly.instantiate(module, imports)).then(started, reject);
        return {};
      },
      // The module's exports are what `Core` declares; a unit test compares the two.
    }).then((core) => resolve(core as Core), reject);
  });
}
