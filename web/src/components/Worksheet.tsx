import type { LessonState } from '../core';
import type { LessonStore } from '../lessonStore';
import type { GraphSize } from '../pictures';
import { CaptionedTable } from './CaptionedTable';
import { ValuesTable } from './ValuesTable';

// The page the browser prints: the title line (the file's name, or the sets' names, and the date), the
// 問題, the table, the graph as a picture that stays sharp on paper, and the values; nothing else.
interface Props {
  store: LessonStore;
  state: LessonState;
  date: string;
  graphSize: GraphSize;
}

export function Worksheet({ store, state, date, graphSize }: Props) {
  const graph = state.hasGraph ? store.query((lesson) => lesson.graphSvg(graphSize.width, graphSize.height)) : '';
  return (
    <article class="worksheet">
      <header>
        <span>{state.setsTitle}</span>
        <span>{date}</span>
      </header>
      {state.problem && (
        <section class="worksheet-problem">
          <h2>問題</h2>
          <p>{state.problem}</p>
        </section>
      )}
      <div class="worksheet-results">
        {state.tableRows && <CaptionedTable caption="度数分布表" rows={state.tableRows} headed />}
        <ValuesTable state={state} />
      </div>
      {graph && <img alt="グラフ" src={`data:image/svg+xml;charset=utf-8,${encodeURIComponent(graph)}`} />}
    </article>
  );
}
