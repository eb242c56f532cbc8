import type { LessonState } from '../core';
import { CaptionedTable } from './CaptionedTable';

// 代表値: the first set's values, or in a comparison both sets side by side under their names.
export function ValuesTable({ state }: { state: LessonState }) {
  if (state.valuesGrid) return <CaptionedTable caption="代表値" rows={state.valuesGrid} headed />;
  const rows = state.valueRows.map(({ label, text }) => [label, text]);
  return <CaptionedTable caption="代表値" rows={rows} headed={false} />;
}
