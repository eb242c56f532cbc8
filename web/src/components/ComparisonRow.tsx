import type { SetInfo } from '../core';
import { typingHandlers } from './typing';

// The row that names the two sets of a comparison: "比較 [1組] と [2組] 32 個", each name sent as it is
// typed.
interface Props {
  first: SetInfo;
  compared: SetInfo;
  onRename: (first: string, compared: string) => void;
  onStop: () => void;
}

export function ComparisonRow({ first, compared, onRename, onStop }: Props) {
  return (
    <div class="comparison" role="group" aria-label="比較">
      比較
      <input
        aria-label="最初のデータの名前"
        value={first.name}
        {...typingHandlers<HTMLInputElement>((name) => onRename(name, compared.name))}
      />
      と
      <input
        aria-label="比較するデータの名前"
        value={compared.name}
        {...typingHandlers<HTMLInputElement>((name) => onRename(first.name, name))}
      />
      <span>{compared.count} 個</span>
      <button type="button" onClick={onStop}>
        比較をやめる
      </button>
    </div>
  );
}
