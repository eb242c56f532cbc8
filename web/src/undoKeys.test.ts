import { describe, expect, it } from 'vitest';

import { type KeyPress, type UndoCommand, undoCommandOf } from './undoKeys';

// The element a key press went to, as much of it as the keys look at.
const on = (element: { tagName: string; type?: string; isContentEditable?: boolean }) =>
  element as unknown as EventTarget;
const textBox = on({ tagName: 'INPUT', type: 'text' });

const cases: [string, Partial<KeyPress>, UndoCommand | null][] = [
  ['Ctrl+Z', { key: 'z', ctrlKey: true }, 'undo'],
  ['⌘Z', { key: 'z', metaKey: true }, 'undo'],
  ['Ctrl+Y', { key: 'y', ctrlKey: true }, 'redo'],
  ['Ctrl+Shift+Z', { key: 'Z', ctrlKey: true, shiftKey: true }, 'redo'],
  ['⌘⇧Z', { key: 'Z', metaKey: true, shiftKey: true }, 'redo'],
  ['Ctrl+Z on a check box', { key: 'z', ctrlKey: true, target: on({ tagName: 'INPUT', type: 'checkbox' }) }, 'undo'],
  ['Ctrl+Y on a button', { key: 'y', ctrlKey: true, target: on({ tagName: 'BUTTON' }) }, 'redo'],
  ['Z alone', { key: 'z' }, null],
  ['Ctrl+Shift+Y', { key: 'Y', ctrlKey: true, shiftKey: true }, null],
  ['Ctrl+Alt+Z', { key: 'z', ctrlKey: true, altKey: true }, null],
  ['Ctrl+Z in a text box', { key: 'z', ctrlKey: true, target: textBox }, null],
  ['Ctrl+Y in a text box', { key: 'y', ctrlKey: true, target: textBox }, null],
  ['Ctrl+Z in the tick step box', { key: 'z', ctrlKey: true, target: on({ tagName: 'INPUT', type: 'number' }) }, null],
  ['Ctrl+Z in 問題', { key: 'z', ctrlKey: true, target: on({ tagName: 'TEXTAREA' }) }, null],
  [
    'Ctrl+Z in an editable element',
    { key: 'z', ctrlKey: true, target: on({ tagName: 'DIV', isContentEditable: true }) },
    null,
  ],
  ['Ctrl+Z while an input method composes', { key: 'z', ctrlKey: true, isComposing: true }, null],
];

describe('the keys of 元に戻す and やり直し', () => {
  it.each(cases)('%s', (_, press, command) => {
    const pressed: KeyPress = {
      key: '',
      ctrlKey: false,
      metaKey: false,
      shiftKey: false,
      altKey: false,
      isComposing: false,
      target: on({ tagName: 'BODY' }),
      ...press,
    };
    expect(undoCommandOf(pressed)).toBe(command);
  });
});
