// The note under a comparison's graph. A graph kind it names in 「」 is a button that chooses that kind.
interface Props {
  text: string;
  graphKinds: string[];
  onChooseKind: (kind: number) => void;
}

export function GraphNote({ text, graphKinds, onChooseKind }: Props) {
  if (!text) return null;
  const kind = graphKinds.findIndex((name) => text.includes(`「${name}」`));
  if (kind < 0) return <p class="graph-note">{text}</p>;
  const [before, after] = text.split(`「${graphKinds[kind]}」`);
  return (
    <p class="graph-note">
      {before}「
      <button type="button" class="link" onClick={() => onChooseKind(kind)}>
        {graphKinds[kind]}
      </button>
      」{after}
    </p>
  );
}
