// Lessons that come and go as links. A link's fragment (after "#") is the lesson itself and is read
// here on the device, never sent anywhere; the core decides what a fragment is.
import { useEffect } from 'preact/hooks';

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

const baseKey = 'varnoka.linkBase';

// The address this device last handed links at; '' when none.
export function rememberedBase(storage: DeviceStorage): string {
  const kept = readStored(storage, baseKey);
  return typeof kept === 'string' ? kept : '';
}

export function rememberBase(storage: DeviceStorage, typed: string): void {
  writeStored(storage, baseKey, JSON.stringify(typed));
}
