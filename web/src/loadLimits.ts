// Whether a file can load, told from its size before it is read: the worker holds the file's bytes,
// their decoded text and the values in its module's memory; the values then cross to the page, whose
// session keeps them and a sorted copy. A file of `size` bytes holds at most one value in two bytes
// ("1" and a line end), and the core reads at most the limit of values (and one more, to tell that a
// file passes it).

export interface MemoryLimits {
  // The most values a data file may hold (the core's limit).
  maxValues: number;
  // The most bytes a module's memory can grow to.
  heapBytes: number;
  // The device's memory in bytes, where the browser tells it (navigator.deviceMemory); a load may take
  // half of it.
  deviceBytes?: number;
}

const bytesPerValue = 8;

function mostValuesIn(size: number, maxValues: number): number {
  return Math.min(Math.ceil(size / 2), maxValues + 1);
}

// The worker's memory for a file of `size` bytes, and what the whole load takes at its peak: the
// worker's, the values on their way, and the page's session.
function memoryNeeded(size: number, maxValues: number) {
  const values = mostValuesIn(size, maxValues) * bytesPerValue;
  const worker = 2 * size + values;
  return { worker, whole: worker + values + 2 * values };
}

export function loads(size: number, limits: MemoryLimits): boolean {
  const needed = memoryNeeded(size, limits.maxValues);
  return (
    needed.worker <= limits.heapBytes && (limits.deviceBytes === undefined || needed.whole <= limits.deviceBytes / 2)
  );
}

// The largest file that loads, in bytes.
export function largestLoadable(limits: MemoryLimits): number {
  let fits = 0;
  let fails = limits.heapBytes;
  while (fails - fits > 1) {
    const middle = Math.floor((fits + fails) / 2);
    if (loads(middle, limits)) fits = middle;
    else fails = middle;
  }
  return fits;
}

// For a file too large to load, the megabytes of the largest that loads here (which the core's message
// states); null for a file that may load.
export function refusedSize(size: number, limits: MemoryLimits): number | null {
  if (loads(size, limits)) return null;
  return Math.floor(largestLoadable(limits) / 1e6);
}

// The limits of this browser on this device.
export function deviceLimits(maxValues: number, heapBytes: number): MemoryLimits {
  const gigabytes = (navigator as { deviceMemory?: number }).deviceMemory;
  return { maxValues, heapBytes, deviceBytes: gigabytes === undefined ? undefined : gigabytes * 2 ** 30 };
}
