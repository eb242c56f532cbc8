import type { LessonSnapshot } from '../lessonStore';
import type { Started } from '../startLesson';
import { ColumnChoice } from './ColumnChoice';
import { ComparisonRow } from './ComparisonRow';
import { DataList } from './DataList';
import { FileButton } from './FileButton';
import { PasteBox } from './PasteBox';
import { TextBox } from './TextBox';
import { ValuesTable } from './ValuesTable';

// データ: loading the first set (a file, or rows pasted), its values, the set compared with it, and
// the representative values.
export function DataSection({ started: { store, loads }, snapshot }: { started: Started; snapshot: LessonSnapshot }) {
  const { state, question } = snapshot;
  const { first, compared } = state;
  return (
    <section class="data" aria-label="データ">
      <h2>データ</h2>
      <FileButton label="保存データの読み込み" onFile={(file) => loads.loadFile(file, false)} />
      <PasteBox onLoad={(text) => loads.loadPasted(text)} />
      {question && (
        <ColumnChoice
          items={question.items}
          offered={question.offered}
          onChoose={(index) => loads.chooseColumn(index)}
        />
      )}
      <TextBox label="ファイル名" value={first?.source ?? ''} size="long" />
      <TextBox label="データ数" value={state.inputs.count} />
      {first && (
        <DataList
          key={`${first.source}\n${first.column}\n${first.count}`}
          count={first.count}
          textsAt={(start, count) => store.query((lesson) => lesson.valueTexts(start, count)) ?? []}
        />
      )}
      <FileButton label="比較するデータの読み込み" disabled={!first} onFile={(file) => loads.loadFile(file, true)} />
      {first && compared && (
        <ComparisonRow
          first={first}
          compared={compared}
          onRename={(firstName, comparedName) => store.run((lesson) => lesson.renameSets(firstName, comparedName))}
          onStop={() => store.run((lesson) => lesson.stopComparison())}
        />
      )}
      <button type="button" onClick={() => store.run((lesson) => lesson.showValues())}>
        代表値の計算
      </button>
      {state.valuesShown && <ValuesTable state={state} />}
    </section>
  );
}
