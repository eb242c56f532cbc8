// A table of texts under a caption: the first row heads the columns when `headed`, and the first cell
// of each row names it.
interface Props {
  caption: string;
  rows: string[][];
  headed: boolean;
}

export function CaptionedTable({ caption, rows, headed }: Props) {
  const [head, body] = headed ? [rows[0], rows.slice(1)] : [null, rows];
  return (
    <table>
      <caption>{caption}</caption>
      {head && (
        <thead>
          <tr>
            {head.map((cell) => (
              <th scope="col">{cell}</th>
            ))}
          </tr>
        </thead>
      )}
      <tbody>
        {body.map(([name, ...cells]) => (
          <tr>
            <th scope="row">{name}</th>
            {cells.map((cell) => (
              <td>{cell}</td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}
