import type { SetInfo } from '../core';

// The row that names the two sets of a comparison: "比較 [1組] と [2組] 32 個". A name takes effect
// when the pupil leaves its box or presses Enter.
interface Props {
  names: { first: string; compared: string };
  compared: SetInfo;
  onType: (names: { first: string; compared: string }) => void;
  onRename: () => void;
  onStop: () => void;
}

export function ComparisonRow({ names, compared, onType, onRename, onStop }: Props) {
  return (
    <div class="comparison" role="group" aria-label="比較">
      比較
      <input
        aria-label="最初のデータの名前"
        value={names.first}
        onInput={(event) => onType({ ...names, first: event.currentTarget.value })}
        onChange={onRename}
      />
      と
      <input
        aria-label="比較するデータの名前"
        value={names.compared}
        onInput={(event) => onType({ ...names, compared: event.currentTarget.value })}
        onChange={onRename}
      />
      <span>{compared.count} 個</span>
      <button type="button" onClick={onStop}>
        比較をやめる
      </button>
    </div>
  );
}
