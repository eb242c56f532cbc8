import { render } from 'preact';
import { useEffect, useRef, useState } from 'preact/hooks';

import { CaptionedTable } from './components/CaptionedTable';
import { ColumnChoice } from './components/ColumnChoice';
import { ComparisonRow } from './components/ComparisonRow';
import { DataList } from './components/DataList';
import { FileButton } from './components/FileButton';
import { GraphCanvas } from './components/GraphCanvas';
import { GraphChoices } from './components/GraphChoices';
import { GraphNote } from './components/GraphNote';
import { KeptGraphs, type KeptGraph } from './components/KeptGraphs';
import { LoadProgress } from './components/LoadProgress';
import { StepGuide } from './components/StepGuide';
import { Switch } from './components/Switch';
import { TableColumns } from './components/TableColumns';
import { TextBox } from './components/TextBox';
import { WarningBox } from './components/WarningBox';
import { ValuesTable, Worksheet } from './components/Worksheet';
import { type Choices, loadChoices, loadText, saveChoices, saveText } from './choices';
import {
  type ColumnPreview,
  type Core,
  type LessonSession,
  type LessonStep,
  type LessonInputs,
  type LoadResult,
  type OpenedLesson,
  type ReadAnswer,
  type SetInfo,
  type TableAnswer,
  type Failure,
  isFailure,
} from './core';
import { FileReads, type ReadRequest } from './fileReads';
import { graphKindNames } from './graphKinds';
import { type MemoryLimits, deviceLimits, refusedSize } from './loadLimits';
import { type GraphSize, graphCanvas, graphPng, graphSvg, saveAs, tablePng } from './pictures';

// A file the pupil picked (or the text pasted), with the name it goes by.
interface Pick {
  file: Blob;
  name: string;
}
interface ColumnQuestion {
  file: Pick;
  columns: ColumnPreview[];
  comparison: boolean;
}

const pastedSource = '貼り付けたデータ';
const lessonExtension = '.varnoka';
const isLessonFile = (name: string) => name.toLowerCase().endsWith(lessonExtension);
const problemKey = 'varnoka.problem';
// Choices that change the table's columns, and those that change only the graph.
const tableChoices: (keyof Choices)[] = [
  'classMark',
  'relative',
  'cumulative',
  'cumulativeRelative',
  'relativeForm',
  'xUnit',
  'yUnit',
];
const graphChoices: (keyof Choices)[] = ['graphKind', 'markers', 'boxplot', 'tickStep'];

// The core started, with the lesson's session, the guide's steps, and the reads of files in a worker
// on the same compiled module, with the limits of what loads.
export interface Started {
  core: Core;
  session: LessonSession;
  steps: LessonStep[];
  reads: FileReads;
  limits: MemoryLimits;
}

export function startLesson(core: Core, compiled: Promise<WebAssembly.Module>): Started {
  const startWorker = () => new Worker(new URL('./fileWorker.ts', import.meta.url), { type: 'module' });
  return {
    core,
    session: new core.LessonSession(),
    steps: core.lessonSteps(),
    reads: new FileReads(startWorker, compiled),
    limits: deviceLimits(core.maxDataValues, core.heapLimit()),
  };
}

// The lesson on one screen: the data on the left, the classes and the table in the middle, the graph on
// the right, the graphs kept below. Every command goes to the session, and the screen shows what the
// session then holds. The screen is there before the core has started (`started` is null until then),
// so that a pupil can already pick a file: its load waits for the core.
export function Lesson({ started, whenStarted }: { started: Started | null; whenStarted: Promise<Started> }) {
  const session = started?.session;
  const [warnings, setWarnings] = useState<string[]>([]);
  // What a command without anything to show did, such as a copy: 「度数分布表をコピーしました」.
  const [notice, setNotice] = useState('');
  const [question, setQuestion] = useState<ColumnQuestion | null>(null);
  const [count, setCount] = useState('');
  const [firstBound, setFirstBound] = useState('');
  const [width, setWidth] = useState('');
  const [choices, setChoices] = useState<Choices>(loadChoices);
  const [sets, setSets] = useState<{ first: SetInfo; compared: SetInfo | null } | null>(null);
  const [names, setNames] = useState({ first: '', compared: '' });
  const [tableRows, setTableRows] = useState<string[][] | null>(null);
  // Shown once asked for, until the next load; the rows are the session's, so that a new table adds its values.
  const [valuesShown, setValuesShown] = useState(false);
  const [drawing, setDrawing] = useState(0);
  const [loads, setLoads] = useState(0);
  const [kept, setKept] = useState<KeptGraph[]>([]);
  const [problem, setProblem] = useState(() => loadText(problemKey));
  const [pasted, setPasted] = useState('');
  const [guideOpen, setGuideOpen] = useState(false);
  // The file being read in the worker, and how many of its bytes are read.
  const [reading, setReading] = useState<{ name: string; size: number; read: number } | null>(null);
  const graphSize = useRef<GraphSize>({ width: 480, height: 360 });

  const inputs = (chosen: Choices = choices): LessonInputs => ({ firstBound, width, count, ...chosen });
  const showSession = (session: LessonSession) => {
    setTableRows(session.tableRows());
    setDrawing((last) => last + 1);
    const first = session.firstSet();
    const compared = session.comparedSet();
    setSets(first.count > 0 ? { first, compared } : null);
    setNames({ first: first.name, compared: compared?.name ?? '' });
  };
  const run = (command: (session: LessonSession) => TableAnswer | Failure) => {
    if (!session) return;
    setNotice('');
    const answer = command(session);
    setWarnings(isFailure(answer) ? [answer.error] : answer.warnings);
    showSession(session);
  };

  // A changed choice is kept; one that changes a table or graph shown builds or draws it again.
  const choose = (change: Partial<Choices>) => {
    const chosen = { ...choices, ...change };
    setChoices(chosen);
    saveChoices(chosen);
    const changes = (keys: (keyof Choices)[]) => keys.some((key) => key in change);
    if (changes(tableChoices) && session?.tableRows()) run((s) => s.buildTable(inputs(chosen)));
    else if (changes(graphChoices)) run((s) => s.redrawGraph(inputs(chosen)));
  };

  const answerLoad = (session: LessonSession, file: Pick, comparison: boolean, answer: LoadResult) => {
    setNotice('');
    if (isFailure(answer)) return setWarnings([answer.error]);
    if ('columns' in answer) return setQuestion({ file, columns: answer.columns, comparison });
    setQuestion(null);
    if (!comparison) {
      setCount(String(session.firstSet().count));
      setFirstBound(answer.firstBound);
      setWidth(answer.width);
      setValuesShown(false);
      setLoads((last) => last + 1);
      choose({ xUnit: answer.unit });
    }
    setWarnings([...answer.warnings, ...answer.table.warnings]);
    showSession(session);
  };
  // What the worker read goes to the session: a data file as the first or the compared set, a lesson file.
  const takeRead = (session: LessonSession, pick: Pick, comparison: boolean, answer: ReadAnswer) => {
    if ('lesson' in answer) return showLesson(session, session.takeLesson(answer.lesson));
    if (!('data' in answer)) return answerLoad(session, pick, comparison, answer);
    const loaded = comparison
      ? session.takeComparison(answer.data, pick.name, inputs())
      : session.takeLoaded(answer.data, pick.name);
    answerLoad(session, pick, comparison, loaded);
  };
  // The latest render's, for a read that ends after the pupil has typed or chosen something.
  const latestTakeRead = useRef(takeRead);
  latestTakeRead.current = takeRead;

  // A file read in the worker, after its size showed it can load; a later pick cancels it.
  const readPicked = async (pick: Pick, request: ReadRequest, comparison: boolean) => {
    const { core, session, reads, limits } = await whenStarted;
    setNotice('');
    const largest = refusedSize(pick.file.size, limits);
    if (largest !== null) {
      reads.cancel();
      setReading(null);
      return setWarnings([core.fileTooLargeMessage(largest)]);
    }
    const progress = (read: number) => setReading({ name: pick.name, size: pick.file.size, read });
    progress(0);
    const answer = await reads.read(pick.file, request, progress);
    if (answer === null) return;
    setReading(null);
    latestTakeRead.current(session, pick, comparison, answer);
  };
  const loadFile = (file: File, comparison: boolean) => {
    const pick = { file, name: file.name };
    if (!comparison && isLessonFile(file.name)) return readPicked(pick, { kind: 'lesson', name: file.name }, false);
    return readPicked(pick, { kind: 'data', column: -1 }, comparison);
  };
  const cancelRead = () => {
    if (!started?.reads.cancel()) return;
    setReading(null);
    setNotice(started.core.cancelledLoadNotice());
  };

  // 「授業の保存」: the lesson as a .varnoka file, to open again as it was left.
  const saveLesson = () => {
    if (!session || !sets) return setWarnings(['まず保存データを選んでください']);
    const text = session.saveLesson(inputs(), problem);
    if (typeof text !== 'string') return setWarnings([text.error]);
    saveAs(new Blob([text], { type: 'application/json' }), `${session.firstSet().name}${lessonExtension}`);
  };
  const showLesson = (session: LessonSession, opened: OpenedLesson | Failure) => {
    if (isFailure(opened)) return setWarnings([opened.error]);
    const { firstBound, width, count, ...chosen } = opened.inputs;
    setFirstBound(firstBound);
    setWidth(width);
    setCount(count || String(session.firstSet().count));
    const kept = { ...choices, ...chosen };
    setChoices(kept);
    saveChoices(kept);
    setProblem(opened.problem);
    saveText(problemKey, opened.problem);
    setValuesShown(false);
    setLoads((last) => last + 1);
    setQuestion(null);
    setWarnings(opened.warnings);
    showSession(session);
  };
  const loadPasted = (text: string) => {
    if (text.trim())
      void readPicked({ file: new Blob([text]), name: pastedSource }, { kind: 'data', column: -1 }, false);
  };
  const dropFile = (event: DragEvent) => {
    event.preventDefault();
    const file = event.dataTransfer?.files[0];
    if (file) void loadFile(file, false);
  };

  const keepGraph = () => {
    if (!session?.hasGraph()) return setWarnings(['まずグラフを作成してください']);
    const picture = graphCanvas(session, graphSize.current, 2).toDataURL('image/png');
    const caption = `${graphKindNames[choices.graphKind]}　階級の幅 ${width}`;
    setKept((last) => [...last, { picture, caption, id: Date.now() + Math.random() }]);
  };
  const saveGraph = async (format: 'png' | 'svg') => {
    if (!session?.hasGraph()) return setWarnings(['まずグラフを作成してください']);
    const name = `${graphKindNames[choices.graphKind]}.${format}`;
    saveAs(format === 'png' ? await graphPng(session, graphSize.current) : graphSvg(session, graphSize.current), name);
  };
  const copyTable = async () => {
    const picture = session && tablePng(session);
    if (!picture) return setWarnings(['まず度数分布表を作成してください']);
    try {
      await navigator.clipboard.write([
        new ClipboardItem({
          'text/plain': new Blob([session.tableText()], { type: 'text/plain' }),
          'text/html': new Blob([session.tableHtml()], { type: 'text/html' }),
          'image/png': picture,
        }),
      ]);
      setNotice('度数分布表をコピーしました');
    } catch {
      setWarnings(['クリップボードにコピーできませんでした。ブラウザがクリップボードの使用を許していません。']);
    }
  };
  const saveTablePicture = async () => {
    const picture = session && tablePng(session);
    if (!picture) return setWarnings(['まず度数分布表を作成してください']);
    saveAs(await picture, '度数分布表.png');
  };

  usePrintedWorksheet(
    () =>
      started && (
        <Worksheet
          session={started.session}
          problem={problem}
          date={todayInJapanese(started.core)}
          graphSize={graphSize.current}
        />
      ),
  );
  useEffect(() => {
    document.documentElement.classList.toggle('large-text', choices.largeText);
  }, [choices.largeText]);

  return (
    <div class="lesson" onDragOver={(event) => event.preventDefault()} onDrop={dropFile}>
      <header class="toolbar">
        <h1>Varnoka</h1>
        <button type="button" onClick={saveLesson}>
          授業の保存
        </button>
        <FileButton label="授業を開く" accept={lessonExtension} onFile={(file) => void loadFile(file, false)} />
        <button type="button" onClick={() => setGuideOpen(true)}>
          使い方
        </button>
        <button type="button" onClick={() => window.print()}>
          印刷
        </button>
        <Switch label="大きな文字" checked={choices.largeText} onChange={(on) => choose({ largeText: on })} />
      </header>
      <StepGuide steps={started?.steps ?? []} open={guideOpen} onClose={() => setGuideOpen(false)} />
      <label class="problem">
        問題
        <textarea
          value={problem}
          rows={2}
          onInput={(event) => {
            setProblem(event.currentTarget.value);
            saveText(problemKey, event.currentTarget.value);
          }}
        />
      </label>
      <WarningBox messages={warnings} onClose={() => setWarnings([])} />
      <p role="status" class="notice">
        {notice}
      </p>
      {reading && <LoadProgress {...reading} onCancel={cancelRead} />}
      <main>
        <section class="data" aria-label="データ">
          <h2>データ</h2>
          <FileButton label="保存データの読み込み" onFile={(file) => void loadFile(file, false)} />
          <label class="paste">
            データの貼り付け
            <textarea
              value={pasted}
              rows={2}
              placeholder="表計算ソフトの列をここに貼り付け"
              onInput={(event) => setPasted(event.currentTarget.value)}
              onPaste={(event) => {
                const text = event.clipboardData?.getData('text/plain') ?? '';
                event.preventDefault();
                setPasted(text);
                loadPasted(text);
              }}
            />
          </label>
          <button type="button" onClick={() => loadPasted(pasted)}>
            貼り付けたデータの読み込み
          </button>
          {question && (
            <ColumnChoice
              columns={question.columns}
              onChoose={(index) => void readPicked(question.file, { kind: 'data', column: index }, question.comparison)}
            />
          )}
          <TextBox label="ファイル名" value={sets?.first.source ?? ''} readOnly size="long" />
          <TextBox label="データ数" value={count} readOnly />
          {session && sets && (
            <DataList count={sets.first.count} textsAt={(start, n) => session.valueTexts(start, n)} loading={loads} />
          )}
          <FileButton label="比較するデータの読み込み" disabled={!sets} onFile={(file) => void loadFile(file, true)} />
          {sets?.compared && (
            <ComparisonRow
              names={names}
              compared={sets.compared}
              onType={setNames}
              onRename={() => run((s) => s.renameSets(names.first, names.compared, inputs()))}
              onStop={() => run((s) => s.stopComparison(inputs()))}
            />
          )}
          <button type="button" onClick={() => setValuesShown(true)}>
            代表値の計算
          </button>
          {session && valuesShown && sets && <ValuesTable session={session} />}
        </section>
        <section class="table" aria-label="度数分布表">
          <h2>度数分布表</h2>
          <TextBox label="最初の階級の最小値" value={firstBound} onInput={setFirstBound} inputMode="decimal" />
          <TextBox label="階級の幅" value={width} onInput={setWidth} inputMode="decimal" />
          <Switch label="相対度数付き" checked={choices.relative} onChange={(on) => choose({ relative: on })} />
          <TableColumns choices={choices} onChoose={choose} />
          <button type="button" class="primary" onClick={() => run((s) => s.buildTable(inputs()))}>
            度数分布表の作成
          </button>
          {tableRows && (
            <>
              <CaptionedTable caption="度数分布表" rows={tableRows} headed />
              <div class="actions">
                <button type="button" onClick={() => void copyTable()}>
                  クリップボードへコピー
                </button>
                <button type="button" onClick={() => void saveTablePicture()}>
                  画像として保存
                </button>
              </div>
            </>
          )}
        </section>
        <section class="graph" aria-label="グラフ">
          <h2>グラフ</h2>
          <GraphChoices
            choices={choices}
            onChoose={choose}
            onType={(change) => setChoices({ ...choices, ...change })}
          />
          <div class="actions">
            <button type="button" class="primary" onClick={() => run((s) => s.drawGraph(inputs()))}>
              グラフの作成
            </button>
            <button type="button" onClick={keepGraph}>
              グラフを残す
            </button>
            <button type="button" onClick={() => void saveGraph('png')}>
              PNGで保存
            </button>
            <button type="button" onClick={() => void saveGraph('svg')}>
              SVGで保存
            </button>
          </div>
          <GraphCanvas session={session} drawing={drawing} largeText={choices.largeText} drawnSize={graphSize} />
          <GraphNote text={session?.graphNote() ?? ''} onChooseRelativePolygon={() => choose({ graphKind: 2 })} />
        </section>
      </main>
      <KeptGraphs graphs={kept} onRemove={(id) => setKept(kept.filter((graph) => graph.id !== id))} />
    </div>
  );
}

function todayInJapanese(core: Core): string {
  const today = new Date();
  return core.japaneseDate(today.getFullYear(), today.getMonth() + 1, today.getDate());
}

// The worksheet is drawn into its own root just before the browser prints (from 「印刷」 or the browser's
// own print command) and taken away after: it is never built on screen, where nobody sees it.
function usePrintedWorksheet(worksheet: () => preact.VNode | null) {
  const latest = useRef(worksheet);
  latest.current = worksheet;
  useEffect(() => {
    const root = document.getElementById('worksheet')!;
    const before = () => render(latest.current(), root);
    const after = () => render(null, root);
    window.addEventListener('beforeprint', before);
    window.addEventListener('afterprint', after);
    return () => {
      window.removeEventListener('beforeprint', before);
      window.removeEventListener('afterprint', after);
    };
  }, []);
}
