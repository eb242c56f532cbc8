import { useEffect } from 'preact/hooks';

import type { LessonStore } from './lessonStore';

// The keys of 元に戻す and やり直し: Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z (⌘ for Ctrl on a Mac). In a
// box the pupil types in they are the browser's own, which takes back the typing.

export type UndoCommand = 'undo' | 'redo';

// The parts of a key press, and of the element it went to, that tell the command.
export interface KeyPress {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
  isComposing: boolean;
  target: EventTarget | null;
}

// Inputs of these types hold no text to take back; every other input is a box to type in.
const inputsWithoutText = new Set([
  'button',
  'checkbox',
  'color',
  'file',
  'image',
  'radio',
  'range',
  'reset',
  'submit',
]);

function takesTyping(target: EventTarget | null): boolean {
  const element = target as { tagName?: string; type?: string; isContentEditable?: boolean } | null;
  if (!element) return false;
  if (element.tagName === 'TEXTAREA' || element.isContentEditable) return true;
  return element.tagName === 'INPUT' && !inputsWithoutText.has(element.type ?? 'text');
}

export function undoCommandOf(press: KeyPress): UndoCommand | null {
  if (!(press.ctrlKey || press.metaKey) || press.altKey || press.isComposing || takesTyping(press.target)) return null;
  const key = press.key.toLowerCase();
  if (key === 'z') return press.shiftKey ? 'redo' : 'undo';
  if (key === 'y' && !press.shiftKey) return 'redo';
  return null;
}

// The keys anywhere on the page, outside the boxes to type in.
export function useUndoKeys(store: LessonStore): void {
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const command = undoCommandOf(event);
      if (!command) return;
      event.preventDefault();
      store.run((lesson) => (command === 'undo' ? lesson.undo() : lesson.redo()));
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [store]);
}
