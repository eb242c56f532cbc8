import { useEffect, useRef } from 'preact/hooks';

// The question a file of several data columns asks: one button per column, as the core words them,
// with the focus on the one it offers first.
interface Props {
  items: string[];
  offered: number;
  onChoose: (index: number) => void;
}

export function ColumnChoice({ items, offered, onChoose }: Props) {
  const offeredButton = useRef<HTMLButtonElement>(null);
  useEffect(() => offeredButton.current?.focus(), [items, offered]);
  return (
    <fieldset class="column-choice">
      <legend>列の選択</legend>
      <p>使う列を選んでください</p>
      {items.map((item, index) => (
        <button
          type="button"
          ref={index === offered ? offeredButton : undefined}
          class={index === offered ? 'primary' : undefined}
          onClick={() => onChoose(index)}
        >
          {item}
        </button>
      ))}
    </fieldset>
  );
}
