import type { ColumnPreview } from '../core';

// The question a file of several data columns asks: one button per column with its first values.
interface Props {
  columns: ColumnPreview[];
  onChoose: (index: number) => void;
}

export function ColumnChoice({ columns, onChoose }: Props) {
  return (
    <fieldset class="column-choice">
      <legend>列の選択</legend>
      <p>使う列を選んでください</p>
      {columns.map((column, index) => (
        <button type="button" onClick={() => onChoose(index)}>
          {`${column.name}: ${column.firstValues.join(', ')}`}
        </button>
      ))}
    </fieldset>
  );
}
