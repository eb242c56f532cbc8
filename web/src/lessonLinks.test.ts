import { describe, expect, it } from 'vitest';

import { type Address, linkBase, openAddressedLesson, rememberedShare, rememberShare } from './lessonLinks';
import { type DeviceStorage, LessonStore } from './lessonStore';
import { damagedLink, FakeLesson, packed } from './testing/fakeLesson';

const here = 'https://school.example.jp/varnoka/';

describe('the address a link is made at', () => {
  const cases: [string, string, string][] = [
    ['nothing typed is the app’s own address', '', here],
    ['spaces around are dropped', '  https://a.example/b/  ', 'https://a.example/b/'],
    ['a fragment of its own is dropped', 'https://a.example/b/#top', 'https://a.example/b/'],
    ['a query stays', 'https://a.example/?room=3', 'https://a.example/?room=3'],
    ['a Japanese path is percent-encoded', 'https://a.example/授業/', 'https://a.example/%E6%8E%88%E6%A5%AD/'],
    ['an address without a scheme stays as typed, in ASCII', 'a.example/数', 'a.example/%E6%95%B0'],
  ];
  it.each(cases)('%s', (_name, typed, base) => {
    expect(linkBase(typed, here)).toBe(base);
  });

  it('a Japanese host is in punycode', () => {
    expect(linkBase('https://学校.example/', here)).toMatch(/^https:\/\/xn--[a-z0-9-]+\.example\/$/);
  });
});

// A device's storage as a map of what it keeps.
function deviceStorage(kept: Record<string, string> = {}): DeviceStorage {
  const map = new Map(Object.entries(kept));
  return { getItem: (key) => map.get(key) ?? null, setItem: (key, text) => void map.set(key, text) };
}

describe('the share choices a device remembers', () => {
  const firstVisit = { content: 'data', base: '', worksheetQr: false };

  it('come back as chosen, each kept apart from the others', () => {
    const storage = deviceStorage();
    expect(rememberedShare(storage)).toEqual(firstVisit);
    rememberShare(storage, { content: 'tableGraph', worksheetQr: true });
    rememberShare(storage, { base: 'https://a.example/' });
    expect(rememberedShare(storage)).toEqual({ content: 'tableGraph', base: 'https://a.example/', worksheetQr: true });
    rememberShare(storage, { worksheetQr: false });
    expect(rememberedShare(storage)).toEqual({ content: 'tableGraph', base: 'https://a.example/', worksheetQr: false });
  });

  // What another version, or a hand in the browser's tools, left under the same keys.
  const unreadable: [string, Record<string, string>][] = [
    ['not JSON', { 'varnoka.linkContent': 'tableGraph', 'varnoka.linkBase': 'https://a', 'varnoka.worksheetQr': 'on' }],
    ['of other types', { 'varnoka.linkContent': '1', 'varnoka.linkBase': 'null', 'varnoka.worksheetQr': '"true"' }],
    ['an unknown content', { 'varnoka.linkContent': '"graph"' }],
  ];
  it.each(unreadable)('left %s are those of the first visit', (_name, kept) => {
    expect(rememberedShare(deviceStorage(kept))).toEqual(firstVisit);
  });
});

const noStorage: DeviceStorage = { getItem: () => null, setItem: () => undefined };

// A page's address with `hash`, which records whether the fragment was taken out.
function address(hash: string) {
  const page = { hash, removed: false };
  const bar: Address = {
    hash,
    removeFragment: () => {
      page.removed = true;
    },
  };
  return { page, bar };
}

describe('a lesson opened from the address', () => {
  // A page that holds the lesson of three values.
  function pageWithLesson() {
    const store = new LessonStore(new FakeLesson(), noStorage);
    store.run((lesson) => lesson.takeLoaded(packed([1, 2, 3]), 'a.dat'));
    return store;
  }

  const cases: { name: string; hash: string; count: number; messages: string[]; removed: boolean }[] = [
    { name: 'no fragment leaves the page alone', hash: '', count: 3, messages: [], removed: false },
    { name: 'a bare "#" leaves the page alone', hash: '#', count: 3, messages: [], removed: false },
    { name: 'a lesson link opens its lesson', hash: '#vk.4,5', count: 2, messages: [], removed: true },
    { name: 'a damaged link changes nothing', hash: '#vk.4,x', count: 3, messages: [damagedLink], removed: true },
    { name: 'a fragment of another kind', hash: '#section', count: 3, messages: [damagedLink], removed: true },
  ];
  it.each(cases)('$name', ({ hash, count, messages, removed }) => {
    const store = pageWithLesson();
    const { page, bar } = address(hash);
    openAddressedLesson(store, bar);
    expect(store.getSnapshot().state.first?.count).toBe(count);
    expect(store.getSnapshot().messages).toEqual(messages);
    expect(page.removed).toBe(removed);
  });
});
