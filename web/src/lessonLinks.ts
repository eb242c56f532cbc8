// Lessons that come and go as links. A link's fragment (after "#") is the lesson itself and is read
// here on the device, never sent anywhere; the core decides what a fragment is.
import { useCallback, useEffect, useState } from 'preact/hooks';

import type { Failure, LinkContent } from './core';
import { type DeviceStorage, type LessonStore, readStored, writeStored } from './lessonStore';

// The address bar as the opening of links needs it.
export interface Address {
  hash: string;
  removeFragment(): void;
}

// The lesson the address's fragment carries, opened; its message when it does not open, with the lesson
// left as it was. The fragment is taken out of the address either way: a reload, or a tablet restoring
// its tab, then starts the app as usual instead of putting the handed lesson back over whatever the
// pupil opened since, and the same link pasted again is a change of the address that opens it again.
export function openAddressedLesson(store: LessonStore, address: Address): void {
  const { hash } = address;
  if (hash === '' || hash === '#') return;
  address.removeFragment();
  store.run((lesson) => lesson.openLink(hash));
}

const pageAddress: Address = {
  get hash() {
    return location.hash;
  },
  removeFragment: () => history.replaceState(history.state, '', location.pathname + location.search),
};

// The page's fragment when it starts, and each one pasted into its address bar later.
export function useLessonLinks(store: LessonStore): void {
  useEffect(() => {
    const open = () => openAddressedLesson(store, pageAddress);
    open();
    window.addEventListener('hashchange', open);
    return () => window.removeEventListener('hashchange', open);
  }, [store]);
}

// The address a link is made at: what the teacher typed, or `here` when nothing, without a fragment of
// its own and in ASCII (a QR code of the link holds its bytes as they are), so that a tablet reads back
// the very link shown.
export function linkBase(typed: string, here: string): string {
  const text = typed.trim() || here;
  try {
    const url = new URL(text);
    url.hash = '';
    return url.href;
  } catch {
    return encodeURI(text);
  }
}

// The app's own address, where links point when no other is typed.
export function appAddress(): string {
  return location.origin + location.pathname;
}

// What 「クラスに配る」 makes, as this device last chose it: what the link carries, the address typed
// ('' for the app's own), and whether the printed worksheet carries the link's QR code.
export interface ShareChoices {
  content: LinkContent;
  base: string;
  worksheetQr: boolean;
}

const shareKeys: Record<keyof ShareChoices, string> = {
  content: 'varnoka.linkContent',
  base: 'varnoka.linkBase',
  worksheetQr: 'varnoka.worksheetQr',
};

// The choices this device keeps; each one not kept, or unreadable, as at the first visit.
export function rememberedShare(storage: DeviceStorage): ShareChoices {
  const base = readStored(storage, shareKeys.base);
  return {
    content: readStored(storage, shareKeys.content) === 'tableGraph' ? 'tableGraph' : 'data',
    base: typeof base === 'string' ? base : '',
    worksheetQr: readStored(storage, shareKeys.worksheetQr) === true,
  };
}

export function rememberShare(storage: DeviceStorage, change: Partial<ShareChoices>): void {
  for (const [key, value] of Object.entries(change))
    writeStored(storage, shareKeys[key as keyof ShareChoices], JSON.stringify(value));
}

// The share choices of the screen, and the change of some of them, which the device remembers.
export interface Sharing {
  choices: ShareChoices;
  choose: (change: Partial<ShareChoices>) => void;
}

export function useSharing(storage: DeviceStorage): Sharing {
  const [choices, setChoices] = useState(() => rememberedShare(storage));
  const choose = useCallback(
    (change: Partial<ShareChoices>) => {
      rememberShare(storage, change);
      setChoices((chosen) => ({ ...chosen, ...change }));
    },
    [storage],
  );
  return { choices, choose };
}

// The lesson's link as 「クラスに配る」 makes it for `choices`, or the core's word on why the lesson makes
// none; undefined when the query failed, whose message is then shown.
export function sharedLink(store: LessonStore, { content, base }: ShareChoices): string | Failure | undefined {
  return store.query((lesson) => lesson.shareLink(content, linkBase(base, appAddress())));
}
