// The lesson session of the WebAssembly core, typed as the app uses it.
import createVarnoka from '@core/varnoka_core.mjs';
import wasmUrl from '@core/varnoka_core.wasm?url';

export interface LessonInputs {
  firstBound: string;
  width: string;
  count: string;
  relative: boolean;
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
}
export interface ColumnQuestion {
  columns: ColumnPreview[];
}

export interface LessonSession {
  load(bytes: Uint8Array, name: string, column: number): LoadAnswer | ColumnQuestion | Failure;
  buildTable(inputs: LessonInputs): TableAnswer | Failure;
  drawGraph(inputs: LessonInputs): TableAnswer | Failure;
  redrawGraph(inputs: LessonInputs): TableAnswer | Failure;
  firstSet(): { count: number };
  tableRows(): string[][] | null;
  valueRows(): { label: string; text: string }[];
  hasGraph(): boolean;
  paintGraph(context: CanvasRenderingContext2D, width: number, height: number): void;
}

interface Core {
  LessonSession: new () => LessonSession;
}

export function isFailure(answer: object): answer is Failure {
  return 'error' in answer;
}

// The glue looks for its .wasm beside the page; the bundle has it under a hashed name.
export async function newLessonSession(): Promise<LessonSession> {
  const core: Core = await createVarnoka({ locateFile: () => wasmUrl });
  return new core.LessonSession();
}
