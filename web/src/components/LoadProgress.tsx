// A file being read: how far the browser has read its bytes, then (the bar moving without an end) the
// core reading its numbers; 「中止」 ends the read and leaves the lesson as it was.
interface Props {
  name: string;
  size: number;
  read: number;
  onCancel: () => void;
}

export function LoadProgress({ name, size, read, onCancel }: Props) {
  const bytesLeft = read < size;
  return (
    <div class="load-progress" role="group" aria-label="読み込み">
      <label>
        {`「${name}」を${bytesLeft ? '読み込んでいます' : '調べています'}`}
        <progress max={size} value={bytesLeft ? read : undefined} />
      </label>
      <button type="button" onClick={onCancel}>
        中止
      </button>
    </div>
  );
}
