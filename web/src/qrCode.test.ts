import { describe, expect, it } from 'vitest';

import { qrDrawing } from './qrCode';

// The dark modules of a drawing's path, as "column,row" of the code with its quiet zone.
function darkModules(path: string): Set<string> {
  const dark = new Set<string>();
  for (const [, x, y, run] of path.matchAll(/M(\d+) (\d+)h(\d+)v1h-\d+z/g)) {
    for (let i = 0; i < Number(run); i += 1) dark.add(`${Number(x) + i},${y}`);
  }
  return dark;
}

describe('the QR code of a link', () => {
  // Byte capacities of the QR standard at error correction M: version 1 holds 14 bytes, version 2 26,
  // version 40 2331 (the longest link the core makes). A code of version v is 17 + 4v modules wide.
  const cases: [number, number][] = [
    [1, 1],
    [14, 1],
    [15, 2],
    [26, 2],
    [27, 3],
    [2331, 40],
  ];
  it.each(cases)('%i characters take version %i, with a quiet zone of 4 modules', (length, version) => {
    const { size, path } = qrDrawing('a'.repeat(length));
    const width = 17 + 4 * version;
    expect(size).toBe(width + 8);
    const dark = [...darkModules(path)].map((cell) => cell.split(',').map(Number));
    const inCode = (n: number) => n >= 4 && n < 4 + width;
    expect(dark.every(([x, y]) => inCode(x) && inCode(y))).toBe(true);
    // The finder pattern's outer ring starts at the code's top left corner.
    expect(darkModules(path).has('4,4')).toBe(true);
  });
});
