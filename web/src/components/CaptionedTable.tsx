// A table of texts under a caption: the first row heads the columns when `headed`, and the first cell
// of each row names it. A header may break before each of its parentheses, 「度数」 over 「(1組)」, and
// between words, never inside one (word-break: keep-all in the style).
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
              <th scope="col">{breakBeforeParentheses(cell)}</th>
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

function breakBeforeParentheses(text: string) {
  return text.split(/(?=\()/).flatMap((part, index) => (index ? [<wbr />, part] : [part]));
}
