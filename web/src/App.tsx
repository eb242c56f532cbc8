import { useEffect, useRef, useState } from 'preact/hooks';

import { CaptionedTable } from './components/CaptionedTable';
import { ColumnChoice } from './components/ColumnChoice';
import { GraphCanvas } from './components/GraphCanvas';
import { WarningBox } from './components/WarningBox';
import { type ColumnPreview, type LessonSession, type TableAnswer, type Failure, isFailure } from './core';
import { type Choices, loadChoices, saveChoices } from './choices';
import { graphKindNames } from './graphKinds';

// A check box with its caption as its accessible name.
function Switch(props: { label: string; checked: boolean; onChange: (checked: boolean) => void }) {
  return (
    <label>
      <input type="checkbox" checked={props.checked} onChange={(event) => props.onChange(event.currentTarget.checked)} />
      {props.label}
    </label>
  );
}

interface DataFile {
  bytes: Uint8Array;
  name: string;
}

// The lesson on one screen: the data on the left, the classes and the table in the middle, the graph
// on the right. Every command goes to the session, and the screen shows what the session then holds.
export function App({ sessionReady }: { sessionReady: Promise<LessonSession> }) {
  const [session, setSession] = useState<LessonSession | null>(null);
  useEffect(() => void sessionReady.then(setSession), [sessionReady]);
  return session ? <Lesson session={session} /> : <p>読み込み中…</p>;
}

function Lesson({ session }: { session: LessonSession }) {
  const [warnings, setWarnings] = useState<string[]>([]);
  const [pending, setPending] = useState<{ file: DataFile; columns: ColumnPreview[] } | null>(null);
  const [count, setCount] = useState('');
  const [firstBound, setFirstBound] = useState('');
  const [width, setWidth] = useState('');
  const [choices, setChoices] = useState<Choices>(loadChoices);
  const [tableRows, setTableRows] = useState<string[][] | null>(null);
  // Shown once asked for, until the next load; the rows are the session's, so that a new table adds its values.
  const [valuesShown, setValuesShown] = useState(false);
  const [drawing, setDrawing] = useState(0);
  const fileInput = useRef<HTMLInputElement>(null);

  const inputs = (chosen: Choices = choices) => ({ firstBound, width, count, tickStep: 5, ...chosen });
  const showSession = () => {
    setTableRows(session.tableRows());
    setDrawing((last) => last + 1);
  };
  const run = (command: () => TableAnswer | Failure) => {
    const answer = command();
    setWarnings(isFailure(answer) ? [answer.error] : answer.warnings);
    showSession();
  };

  // A changed choice is kept; one that changes the graph shown draws it again, as the desktop does.
  const choose = (change: Partial<Choices>) => {
    const chosen = { ...choices, ...change };
    setChoices(chosen);
    saveChoices(chosen);
    if (!('relative' in change)) run(() => session.redrawGraph(inputs(chosen)));
  };

  const load = (file: DataFile, column: number) => {
    const answer = session.load(file.bytes, file.name, column);
    if (isFailure(answer)) return setWarnings([answer.error]);
    if ('columns' in answer) return setPending({ file, columns: answer.columns });
    setPending(null);
    setCount(String(session.firstSet().count));
    setFirstBound(answer.firstBound);
    setWidth(answer.width);
    setValuesShown(false);
    setWarnings(answer.warnings);
    showSession();
  };
  const loadFile = async (file: File | undefined) => {
    if (file) load({ bytes: new Uint8Array(await file.arrayBuffer()), name: file.name }, -1);
  };
  const dropFile = (event: DragEvent) => {
    event.preventDefault();
    void loadFile(event.dataTransfer?.files[0]);
  };
  const valueRows = () => session.valueRows().map(({ label, text }) => [label, text]);

  return (
    <main onDragOver={(event) => event.preventDefault()} onDrop={dropFile}>
      <WarningBox messages={warnings} onClose={() => setWarnings([])} />
      <section class="data" aria-label="データ">
        <button type="button" onClick={() => fileInput.current!.click()}>保存データの読み込み</button>
        <input
          ref={fileInput}
          type="file"
          accept=".dat,.csv,.txt"
          hidden
          onChange={(event) => {
            const input = event.currentTarget;
            void loadFile(input.files?.[0]).then(() => (input.value = ''));
          }}
        />
        {pending && <ColumnChoice columns={pending.columns} onChoose={(index) => load(pending.file, index)} />}
        <label>
          データ数
          <input value={count} readOnly />
        </label>
        <button type="button" onClick={() => setValuesShown(true)}>代表値の計算</button>
        {valuesShown && <CaptionedTable caption="代表値" rows={valueRows()} headed={false} />}
      </section>
      <section class="table" aria-label="度数分布表">
        <label>
          最初の階級の最小値
          <input value={firstBound} onInput={(event) => setFirstBound(event.currentTarget.value)} />
        </label>
        <label>
          階級の幅
          <input value={width} onInput={(event) => setWidth(event.currentTarget.value)} />
        </label>
        <Switch label="相対度数付き" checked={choices.relative} onChange={(on) => choose({ relative: on })} />
        <button type="button" onClick={() => run(() => session.buildTable(inputs()))}>度数分布表の作成</button>
        {tableRows && <CaptionedTable caption="度数分布表" rows={tableRows} headed />}
      </section>
      <section class="graph" aria-label="グラフ">
        <fieldset>
          <legend>グラフの種類</legend>
          {graphKindNames.map((name, kind) => (
            <label>
              <input
                type="radio"
                name="graph-kind"
                checked={choices.graphKind === kind}
                onChange={() => choose({ graphKind: kind })}
              />
              {name}
            </label>
          ))}
        </fieldset>
        <Switch label="代表値付き" checked={choices.markers} onChange={(on) => choose({ markers: on })} />
        <Switch label="箱ひげ図も表示" checked={choices.boxplot} onChange={(on) => choose({ boxplot: on })} />
        <button type="button" onClick={() => run(() => session.drawGraph(inputs()))}>グラフの作成</button>
        <GraphCanvas session={session} drawing={drawing} />
      </section>
    </main>
  );
}
