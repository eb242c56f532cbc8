// A lesson document for the unit tests of the screen's store and loads: the core's contract in
// miniature. Commands are undoable steps that answer warnings or an error; a refused command changes
// nothing; a shown table is built again when its columns change; the choices are remembered. It draws
// nothing.
import type {
  Answer,
  Failure,
  LessonInputs,
  LessonState,
  LinkContent,
  LoadResult,
  Lesson,
  PackedContents,
  PackedLesson,
  SetInfo,
} from '../core';

interface Document {
  first: SetInfo | null;
  compared: SetInfo | null;
  inputs: LessonInputs;
  problem: string;
  tableShown: boolean;
  hasGraph: boolean;
  kept: { id: number; caption: string }[];
}

export const noData = 'まず保存データを選んでください';
export const damagedLink = 'リンクが壊れています。もう一度受け取ってください。';
export const tickStepRefused = 'Y軸の刻み幅は 1 から 20 までの整数にしてください';
const rememberedKeys = ['graphKind', 'tickStep', 'relative'] as const;

const startingInputs: LessonInputs = {
  firstBound: '',
  width: '',
  count: '',
  classMark: false,
  relative: false,
  cumulative: false,
  cumulativeRelative: false,
  relativeForm: 'percent',
  xUnit: '',
  yUnit: '',
  tickStep: 5,
  graphKind: 0,
  markers: false,
  boxplot: false,
};

export function packed(values: number[], more: Partial<PackedContents> = {}): PackedContents {
  return {
    values: new Float64Array(values),
    keptIndices: new Uint32Array(),
    keptEnds: new Uint32Array(),
    keptChars: new Uint8Array(),
    column: '',
    unit: '',
    warnings: [],
    ...more,
  };
}

function setOf(data: PackedContents, source: string): SetInfo {
  return { count: data.values.length, name: source.replace(/\.[^.]*$/, ''), source, column: data.column };
}

export class FakeLesson implements Lesson {
  #document: Document = {
    first: null,
    compared: null,
    inputs: startingInputs,
    problem: '',
    tableShown: false,
    hasGraph: false,
    kept: [],
  };
  #undone: Document[] = [];
  #redone: Document[] = [];
  #values: number[] = [];

  state(): LessonState {
    const { first, compared, inputs, problem, tableShown, hasGraph, kept } = this.#document;
    return {
      first,
      compared,
      inputs,
      problem,
      valuesShown: false,
      tableRows: tableShown && first ? this.#table(first, inputs) : null,
      valueRows: [],
      valuesGrid: null,
      hasGraph,
      graphNote: '',
      setsTitle: first?.source ?? '',
      kept,
      canUndo: this.#undone.length > 0,
      canRedo: this.#redone.length > 0,
    };
  }

  // The header and the total: enough to tell which columns a table was built with.
  #table(first: SetInfo, inputs: LessonInputs): string[][] {
    return inputs.relative
      ? [
          ['以上　未満', '度数', '相対度数'],
          ['合計', String(first.count), '100'],
        ]
      : [
          ['以上　未満', '度数'],
          ['合計', String(first.count)],
        ];
  }

  // One undoable step: the document after `change`, or the error that refused it.
  #step(change: (document: Document) => Document | Failure, warnings: string[] = []): Answer {
    const changed = change(this.#document);
    if ('error' in changed) return changed;
    this.#undone.push(this.#document);
    this.#redone = [];
    this.#document = changed;
    return { warnings };
  }

  takeLoaded(data: PackedContents, name: string): Answer {
    this.#values = Array.from(data.values);
    const first = setOf(data, name);
    const inputs = { ...this.#document.inputs, count: String(first.count), xUnit: data.unit };
    return this.#step(
      (document) => ({ ...document, first, compared: null, inputs, tableShown: false, hasGraph: false }),
      data.warnings,
    );
  }

  takeComparison(data: PackedContents, name: string): LoadResult {
    return this.#step((document) =>
      document.first ? { ...document, compared: setOf(data, name) } : { error: noData },
    );
  }

  takeLesson(lesson: PackedLesson): Answer {
    return this.takeLoaded(lesson.first.data, 'lesson.dat');
  }

  stopComparison(): Answer {
    return this.#step((document) => ({ ...document, compared: null }));
  }

  renameSets(first: string, compared: string): Answer {
    return this.#step((document) =>
      document.first && document.compared
        ? { ...document, first: { ...document.first, name: first }, compared: { ...document.compared, name: compared } }
        : { error: noData },
    );
  }

  changeInputs(change: Partial<LessonInputs>): Answer {
    const tickStep = change.tickStep ?? 1;
    if (!Number.isInteger(tickStep) || tickStep < 1 || tickStep > 20) return { error: tickStepRefused };
    return this.#step((document) => ({ ...document, inputs: { ...document.inputs, ...change } }));
  }

  typeProblem(problem: string): Answer {
    return this.#step((document) => ({ ...document, problem }));
  }

  buildTable(): Answer {
    return this.#step((document) => (document.first ? { ...document, tableShown: true } : { error: noData }));
  }

  drawGraph(): Answer {
    return this.#step((document) => (document.first ? { ...document, hasGraph: true } : { error: noData }));
  }

  showValues(): Answer {
    return this.#step((document) => (document.first ? document : { error: noData }));
  }

  keepGraph(): Answer {
    return this.#step((document) => {
      const caption = `グラフ　階級の幅 ${document.inputs.width}`;
      return document.hasGraph
        ? { ...document, kept: [...document.kept, { id: document.kept.length, caption }] }
        : { error: noData };
    });
  }

  removeKeptGraph(id: number): Answer {
    return this.#step((document) => ({ ...document, kept: document.kept.filter((graph) => graph.id !== id) }));
  }

  saveLesson(): string | Failure {
    return this.#document.first ? JSON.stringify(this.#document) : { error: noData };
  }

  // A link in miniature: the values after "#vk.", separated by commas.
  openLink(link: string): Answer {
    const values = /#vk\.([\d.,]+)$/.exec(link)?.[1].split(',').map(Number);
    return values ? this.takeLoaded(packed(values), 'link') : { error: damagedLink };
  }

  shareLink(_content: LinkContent, base: string): string | Failure {
    return this.#document.first ? `${base}#vk.${this.#values.join(',')}` : { error: noData };
  }

  undo(): Answer {
    const last = this.#undone.pop();
    if (last) {
      this.#redone.push(this.#document);
      this.#document = last;
    }
    return { warnings: [] };
  }

  redo(): Answer {
    const next = this.#redone.pop();
    if (next) {
      this.#undone.push(this.#document);
      this.#document = next;
    }
    return { warnings: [] };
  }

  restoreChoices(saved: object): void {
    const known = Object.entries(saved).filter(
      ([key, value]) =>
        (rememberedKeys as readonly string[]).includes(key) &&
        typeof value === typeof startingInputs[key as keyof LessonInputs],
    );
    this.#document = { ...this.#document, inputs: { ...this.#document.inputs, ...Object.fromEntries(known) } };
  }

  rememberedChoices(): object {
    return Object.fromEntries(rememberedKeys.map((key) => [key, this.#document.inputs[key]]));
  }

  valueTexts(start: number, count: number): string[] {
    if (start + count > this.#values.length) throw new Error(`${start + count} 番目の値はありません`);
    return this.#values.slice(start, start + count).map(String);
  }

  tableText(): string {
    const table = this.state().tableRows;
    if (!table) throw new Error('度数分布表がありません');
    return table.map((row) => row.join('\t')).join('\n');
  }

  tableHtml(): string {
    return `<table>${this.tableText()}</table>`;
  }

  graphSvg(): string {
    if (!this.#document.hasGraph) throw new Error('グラフがありません');
    return '<svg/>';
  }

  paintGraph(): void {}
  paintKeptGraph(): void {}
  paintTable(): { width: number; height: number } {
    return { width: 0, height: 0 };
  }
  delete(): void {}
}
