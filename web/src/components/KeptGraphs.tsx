// 「グラフを残す」: graphs kept side by side under the lesson, each with the kind and class width it was
// drawn with, so that a pupil can compare widths.
export interface KeptGraph {
  id: number;
  picture: string;
  caption: string;
}

interface Props {
  graphs: KeptGraph[];
  onRemove: (id: number) => void;
}

export function KeptGraphs({ graphs, onRemove }: Props) {
  if (graphs.length === 0) return null;
  return (
    <section class="kept-graphs" aria-label="残したグラフ">
      {graphs.map(({ id, picture, caption }) => (
        <figure key={id}>
          <img src={picture} alt={caption} />
          <figcaption>
            {caption}
            <button type="button" aria-label={`${caption} を消す`} onClick={() => onRemove(id)}>
              ×
            </button>
          </figcaption>
        </figure>
      ))}
    </section>
  );
}
