import { useState } from 'preact/hooks';

// データの貼り付け: rows pasted from a spreadsheet load at once; text typed or edited here loads with
// the button under the box.
export function PasteBox({ onLoad }: { onLoad: (text: string) => void }) {
  const [pasted, setPasted] = useState('');
  return (
    <>
      <label class="paste">
        データの貼り付け
        <textarea
          value={pasted}
          rows={2}
          placeholder="表計算ソフトの列をここに貼り付け"
          onInput={(event) => setPasted(event.currentTarget.value)}
          onPaste={(event) => {
            const text = event.clipboardData?.getData('text/plain') ?? '';
            event.preventDefault();
            setPasted(text);
            onLoad(text);
          }}
        />
      </label>
      <button type="button" onClick={() => onLoad(pasted)}>
        貼り付けたデータの読み込み
      </button>
    </>
  );
}
