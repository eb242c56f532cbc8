import type { LessonSession } from '../core';
import type { GraphSize } from '../pictures';
import { CaptionedTable } from './CaptionedTable';

// The page the browser prints: the title line (the file's name, or the sets' names, and the date), the
// 問題, the table, the graph as a picture that stays sharp on paper, and the values; nothing else.
interface Props {
  session: LessonSession;
  problem: string;
  date: string;
  graphSize: GraphSize;
}

export function Worksheet({ session, problem, date, graphSize }: Props) {
  const table = session.tableRows();
  const graph = session.hasGraph() ? session.graphSvg(graphSize.width, graphSize.height) : '';
  return (
    <article class="worksheet">
      <header>
        <span>{session.setsTitle()}</span>
        <span>{date}</span>
      </header>
      {problem && (
        <section class="worksheet-problem">
          <h2>問題</h2>
          <p>{problem}</p>
        </section>
      )}
      <div class="worksheet-results">
        {table && <CaptionedTable caption="度数分布表" rows={table} headed />}
        <ValuesTable session={session} />
      </div>
      {graph && <img alt="グラフ" src={`data:image/svg+xml;charset=utf-8,${encodeURIComponent(graph)}`} />}
    </article>
  );
}

// 代表値: one set's values, or both sets side by side under their names in a comparison.
export function ValuesTable({ session }: { session: LessonSession }) {
  const grid = session.valuesGrid();
  if (grid) return <CaptionedTable caption="代表値" rows={grid} headed />;
  const rows = session.valueRows().map(({ label, text }) => [label, text]);
  return <CaptionedTable caption="代表値" rows={rows} headed={false} />;
}
