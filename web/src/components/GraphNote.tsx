// The note under a comparison's graph. Its 「相対度数多角形」 is a button that chooses that graph.
interface Props {
  text: string;
  onChooseRelativePolygon: () => void;
}

const linkedName = '「相対度数多角形」';

export function GraphNote({ text, onChooseRelativePolygon }: Props) {
  if (!text) return null;
  const [before, after] = text.split(linkedName);
  return (
    <p class="graph-note">
      {before}
      {after !== undefined && (
        <>
          「
          <button type="button" class="link" onClick={onChooseRelativePolygon}>
            相対度数多角形
          </button>
          」{after}
        </>
      )}
    </p>
  );
}
