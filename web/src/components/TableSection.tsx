import type { LessonState } from '../core';
import { saveAs, tablePng } from '../pictures';
import type { Started } from '../startLesson';
import { CaptionedTable } from './CaptionedTable';
import { Switch } from './Switch';
import { TableColumns } from './TableColumns';
import { TextBox } from './TextBox';

// 度数分布表: the classes and the columns, and the button that builds the table.
export function TableControls({ started: { store, texts }, state }: { started: Started; state: LessonState }) {
  const { inputs } = state;
  const change = store.changeInputs;
  return (
    <section class="table-controls" aria-label="度数分布表">
      <h2>度数分布表</h2>
      <TextBox
        label="最初の階級の最小値"
        value={inputs.firstBound}
        onText={(firstBound) => change({ firstBound })}
        inputMode="decimal"
      />
      <TextBox label="階級の幅" value={inputs.width} onText={(width) => change({ width })} inputMode="decimal" />
      <Switch label="相対度数付き" checked={inputs.relative} onChange={(relative) => change({ relative })} />
      <TableColumns inputs={inputs} relativeFormNames={texts.relativeForms} onChange={change} />
      <button type="button" class="primary" onClick={() => store.run((lesson) => lesson.buildTable())}>
        度数分布表の作成
      </button>
    </section>
  );
}

// The table once built, and the table as a picture: on the screen under the controls of both the table
// and the graph, level with the graph.
export function TableView({ started, state }: { started: Started; state: LessonState }) {
  if (!state.tableRows) return null;
  return (
    <div class="table-view panel">
      <div class="table-scroll">
        <CaptionedTable caption="度数分布表" rows={state.tableRows} headed />
      </div>
      <TablePictures started={started} />
    </div>
  );
}

// The table on the clipboard (as text, HTML and a picture at once) or saved as a PNG.
function TablePictures({ started: { store, texts } }: { started: Started }) {
  const copy = () =>
    store.attempt(async (lesson) => {
      const picture = tablePng(lesson);
      if (!picture) return store.showMessages([texts.noTable]);
      const item = new ClipboardItem({
        'text/plain': new Blob([lesson.tableText()], { type: 'text/plain' }),
        'text/html': new Blob([lesson.tableHtml()], { type: 'text/html' }),
        'image/png': picture,
      });
      try {
        await navigator.clipboard.write([item]);
      } catch {
        return store.showMessages([texts.clipboardRefused]);
      }
      store.showNotice(texts.tableCopied);
    });
  const save = () =>
    store.attempt(async (lesson) => {
      const picture = tablePng(lesson);
      if (!picture) return store.showMessages([texts.noTable]);
      saveAs(await picture, texts.tablePictureName);
    });
  return (
    <div class="actions">
      <button type="button" onClick={copy}>
        クリップボードへコピー
      </button>
      <button type="button" onClick={save}>
        画像として保存
      </button>
    </div>
  );
}
