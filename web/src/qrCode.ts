// A link as a QR code: error correction M (a projector's glare or a smudged screen still reads), in the
// smallest version that holds it, drawn as the dark modules of an SVG path.
import qrcode from 'qrcode-generator';

// The light margin a reader needs around the code, in modules.
const quietZone = 4;

export interface QrDrawing {
  // The width and height in modules, the quiet zone included.
  size: number;
  // The dark modules, each run along a row one rectangle.
  path: string;
}

// The QR code of `text`, whose characters are taken as bytes: the link is ASCII.
export function qrDrawing(text: string): QrDrawing {
  const code = qrcode(0, 'M');
  code.addData(text, 'Byte');
  code.make();
  const count = code.getModuleCount();
  const runs: string[] = [];
  for (let row = 0; row < count; row += 1) {
    for (let column = 0; column < count;) {
      const start = column;
      while (column < count && code.isDark(row, column)) column += 1;
      if (column > start) runs.push(`M${start + quietZone} ${row + quietZone}h${column - start}v1h${start - column}z`);
      else column += 1;
    }
  }
  return { size: count + 2 * quietZone, path: runs.join('') };
}
