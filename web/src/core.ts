// The lesson session of the WebAssembly core, typed as the app uses it.
import createVarnoka from '@core/varnoka_core.mjs';

import { compiledCore } from './coreDownload';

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
  openLessonFile(bytes: Uint8Array, name: string): OpenedLesson | Failure;
}

// A lesson file opened: its 問題, the boxes and choices it was saved with, the warnings of its table.
export interface OpenedLesson {
  problem: string;
  inputs: LessonInputs;
  warnings: string[];
}

export interface Core {
  LessonSession: new () => LessonSession;
  lessonSteps(): LessonStep[];
  japaneseDate(year: number, month: number, day: number): string;
}

export function isFailure(answer: object): answer is Failure {
  return 'error' in answer;
}

// The core started on the module compiled in advance: the glue hands over its imports and is handed
// the instance.
export function loadCore(): Promise<Core> {
  return createVarnoka({
    instantiateWasm(imports: WebAssembly.Imports, started: (instance: WebAssembly.Instance) => void) {
      compiledCore.then((module) => WebAssembly.instantiate(module, imports)).then(started);
      return {};
    },
  });
}
