import { describe, expect, it } from 'vitest';

import { largestLoadable, loads, refusedSize } from './loadLimits';

const GiB = 2 ** 30;
const maxValues = 1e8;

describe('the size a file may have', () => {
  // A 4 GB Chromebook must not lose the tab to a 1 GiB file, and a desktop still loads 150 MB; where
  // the browser does not tell the device's memory, the module's 4 GiB bound the worker alone.
  it.each([
    { device: 4 * GiB, size: 100e6, fits: true },
    { device: 4 * GiB, size: 150e6, fits: false },
    { device: 4 * GiB, size: GiB, fits: false },
    { device: 8 * GiB, size: 150e6, fits: true },
    { device: 8 * GiB, size: GiB, fits: false },
    { device: undefined, size: GiB, fits: true },
    { device: undefined, size: 2 * GiB, fits: false },
  ])('with $device bytes of memory, a file of $size bytes loads: $fits', ({ device, size, fits }) => {
    const limits = { maxValues, heapBytes: 4 * GiB, deviceBytes: device };
    expect(loads(size, limits)).toBe(fits);
    const largest = largestLoadable(limits);
    expect(loads(largest, limits)).toBe(true);
    expect(loads(largest + 1, limits)).toBe(false);
  });

  it('counts at most the limit of values, however large the file', () => {
    // Past 2 × 10^8 bytes the values stop growing with the file: each further byte costs its bytes only.
    const limits = { maxValues, heapBytes: 4 * GiB, deviceBytes: 8 * GiB };
    expect(loads(500e6, limits)).toBe(true);
    expect(loads(500e6, { ...limits, maxValues: 2.5e8 })).toBe(false);
  });

  it('refuses a file too large with the largest that loads, and lets one that fits pass', () => {
    const limits = { maxValues, heapBytes: 4 * GiB, deviceBytes: 4 * GiB };
    expect(refusedSize(GiB, limits)).toBe(119);
    expect(refusedSize(100e6, limits)).toBeNull();
    expect(refusedSize(0, limits)).toBeNull();
  });
});
