// The screen's one store: the core's lesson document as the last command left it, with what that
// command had to say, and the few things of the screen itself (a file being read, a column to choose,
// the text size). Components read its snapshot (useLessonSnapshot) and send commands through it; the
// store never decides what a command changes, the document does.
import { useLayoutEffect, useState } from 'preact/hooks';

import type { Answer, Lesson, LessonInputs, LessonState, LoadResult } from './core';

// A file the pupil picked (or the text pasted), with the name it goes by.
export interface PickedFile {
  file: Blob;
  name: string;
}
// A file of several columns waiting for the pupil's choice, with the items the core words.
export interface ColumnQuestion {
  pick: PickedFile;
  comparison: boolean;
  items: string[];
  offered: number;
}
// A file being read in the worker, and how many of its bytes are read.
export interface Reading {
  name: string;
  size: number;
  read: number;
}

export interface LessonSnapshot {
  state: LessonState;
  // What the last command warned about, or why it failed: shown under 警告.
  messages: string[];
  // What a command without anything to show did, such as a copy.
  notice: string;
  question: ColumnQuestion | null;
  reading: Reading | null;
  largeText: boolean;
}

// The part of localStorage the store uses; a test hands a map.
export type DeviceStorage = Pick<Storage, 'getItem' | 'setItem'>;

const choicesKey = 'varnoka.choices';
const largeTextKey = 'varnoka.largeText';
// What a failure says when it brings no message of its own.
const unexplainedFailure = 'プログラムの内部で問題が起きました。もう一度操作してください。';

export function messageOf(error: unknown): string {
  return error instanceof Error && error.message ? error.message : unexplainedFailure;
}

export class LessonStore {
  #snapshot: LessonSnapshot;
  readonly #listeners = new Set<() => void>();

  // The lesson starts with the choices this device remembers; a failure here is the start's.
  constructor(
    private readonly lesson: Lesson,
    private readonly storage: DeviceStorage,
  ) {
    const remembered = readStored(storage, choicesKey);
    lesson.restoreChoices(typeof remembered === 'object' && remembered !== null ? remembered : {});
    this.#snapshot = {
      state: lesson.state(),
      messages: [],
      notice: '',
      question: null,
      reading: null,
      largeText: readStored(storage, largeTextKey) === true,
    };
  }

  subscribe = (listener: () => void): (() => void) => {
    this.#listeners.add(listener);
    return () => this.#listeners.delete(listener);
  };

  getSnapshot = (): LessonSnapshot => this.#snapshot;

  // A command of the document: its warnings, or its error, become the messages, and the screen then
  // shows the document as it is. The answer goes back for a load's question of columns; null when the
  // call itself failed.
  run<A extends Answer | LoadResult>(command: (lesson: Lesson) => A): A | null {
    try {
      const answer = command(this.lesson);
      const messages = 'error' in answer ? [answer.error] : 'warnings' in answer ? answer.warnings : [];
      this.#update({ state: this.lesson.state(), messages, notice: '' });
      writeStored(this.storage, choicesKey, JSON.stringify(this.lesson.rememberedChoices()));
      return answer;
    } catch (error) {
      this.report(error);
      return null;
    }
  }

  // The command of a box typed in or a choice made: the document takes the change, and builds again
  // a table or graph it shows.
  changeInputs = (change: Partial<LessonInputs>): void => {
    this.run((lesson) => lesson.changeInputs(change));
  };

  // What a query of the document answers; undefined when it failed, whose message is then shown. The
  // message comes after the current render, for queries that rendering asks.
  query<T>(ask: (lesson: Lesson) => T): T | undefined {
    try {
      return ask(this.lesson);
    } catch (error) {
      queueMicrotask(() => this.report(error));
      return undefined;
    }
  }

  // An action of the screen on the lesson (a save, a copy): what it raises, or what its promise
  // rejects with, is shown.
  attempt(action: (lesson: Lesson) => void | Promise<void>): void {
    try {
      action(this.lesson)?.catch(this.report);
    } catch (error) {
      this.report(error);
    }
  }

  report = (error: unknown): void => {
    const message = messageOf(error);
    const { messages } = this.#snapshot;
    if (messages.length !== 1 || messages[0] !== message) this.showMessages([message]);
  };

  showMessages(messages: string[]): void {
    this.#update({ messages, notice: '' });
  }

  dismissMessages = (): void => this.showMessages([]);

  showNotice(notice: string): void {
    this.#update({ notice });
  }

  ask(question: ColumnQuestion | null): void {
    this.#update({ question });
  }

  showReading(reading: Reading | null): void {
    this.#update({ reading });
  }

  chooseLargeText = (largeText: boolean): void => {
    writeStored(this.storage, largeTextKey, JSON.stringify(largeText));
    this.#update({ largeText });
  };

  #update(change: Partial<LessonSnapshot>): void {
    this.#snapshot = { ...this.#snapshot, ...change };
    for (const listener of this.#listeners) listener();
  }
}

// The store's snapshot, rendered again whenever it changes. (React's useSyncExternalStore comes with
// preact/compat, whose import would also turn every text box's onChange into onInput.)
export function useLessonSnapshot(store: LessonStore): LessonSnapshot {
  const [snapshot, setSnapshot] = useState(store.getSnapshot);
  useLayoutEffect(() => {
    const show = () => setSnapshot(store.getSnapshot());
    // A change between the render and the subscription is shown at once.
    show();
    return store.subscribe(show);
  }, [store]);
  return snapshot;
}

// What this device keeps under `key`; undefined when nothing readable is kept there.
export function readStored(storage: DeviceStorage, key: string): unknown {
  try {
    const text = storage.getItem(key);
    return text === null ? undefined : (JSON.parse(text) as unknown);
  } catch {
    return undefined;
  }
}

export function writeStored(storage: DeviceStorage, key: string, text: string): void {
  try {
    storage.setItem(key, text);
  } catch {
    // Storage refused (a private window, a full disk): the choices last for this visit.
  }
}
