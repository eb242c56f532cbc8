// The QR encoder (qrCode.ts with qrcode-generator) is a chunk of its own, fetched the first time a code
// is wanted: with 「クラスに配る」 open, or with the worksheet's code switched on. Most visits draw none,
// so the first start does without it; the service worker keeps the chunk with the rest of the build,
// so it comes offline as well.
import { useEffect, useMemo, useState } from 'preact/hooks';

import type { QrDrawing } from './qrCode';

type Encoder = typeof import('./qrCode');

let loading: Promise<Encoder> | undefined;
let loaded: Encoder | undefined;

export function loadQrEncoder(): Promise<Encoder> {
  loading ??= import('./qrCode').then(
    (encoder) => (loaded = encoder),
    (error: unknown) => {
      // The next wish for a code tries again.
      loading = undefined;
      throw error;
    },
  );
  return loading;
}

// The drawing of `text` if the encoder has come, undefined before. Printing cannot wait for it, so what
// prints a code loads the encoder beforehand.
export function loadedQrDrawing(text: string): QrDrawing | undefined {
  return loaded?.qrDrawing(text);
}

// The drawing of `text` once the encoder has come; a failed load goes to `report`.
export function useQrDrawing(text: string, report: (error: unknown) => void): QrDrawing | undefined {
  const [encoder, setEncoder] = useState(() => loaded);
  useEffect(() => {
    if (!encoder) loadQrEncoder().then(setEncoder, report);
  }, [encoder, report]);
  return useMemo(() => encoder?.qrDrawing(text), [encoder, text]);
}
