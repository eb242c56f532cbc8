import type { TargetedCompositionEvent, TargetedInputEvent } from 'preact';

type TypingElement = HTMLInputElement | HTMLTextAreaElement;

// The handlers of a box whose text goes to the lesson as it is typed. While an input method composes
// (ひらがな on their way to 漢字) nothing is sent: the text goes once the composition ends.
export function typingHandlers<E extends TypingElement>(send: (text: string) => void) {
  return {
    onInput: (event: TargetedInputEvent<E>) => {
      if (!event.isComposing) send(event.currentTarget.value);
    },
    onCompositionEnd: (event: TargetedCompositionEvent<E>) => send(event.currentTarget.value),
  };
}
