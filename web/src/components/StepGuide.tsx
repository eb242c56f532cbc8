import { useEffect, useRef, useState } from 'preact/hooks';

import type { LessonStep } from '../core';

// 「使い方」: the lesson's six steps; choosing one shows its title and explanation beside the list.
// A modal dialog, so that Esc and 「OK」 close it and the focus returns to the button that opened it.
interface Props {
  steps: LessonStep[];
  open: boolean;
  onClose: () => void;
}

export function StepGuide({ steps, open, onClose }: Props) {
  const dialog = useRef<HTMLDialogElement>(null);
  const [chosen, setChosen] = useState<number | null>(null);
  useEffect(() => {
    const element = dialog.current!;
    if (open && !element.open) element.showModal();
    if (!open && element.open) element.close();
  }, [open]);
  const step = chosen === null ? null : steps[chosen];

  return (
    <dialog ref={dialog} class="step-guide" aria-labelledby="step-guide-title" onClose={onClose}>
      <h2 id="step-guide-title">資料を活用しよう</h2>
      <div class="step-guide-body">
        <fieldset>
          <legend>使い方</legend>
          {steps.map(({ item }, index) => (
            <label>
              <input type="radio" name="step" checked={chosen === index} onChange={() => setChosen(index)} />
              {item}
            </label>
          ))}
        </fieldset>
        <section aria-live="polite">
          {step && (
            <>
              <h3>{step.title}</h3>
              {step.lines.map((line) => (
                <p>{line}</p>
              ))}
            </>
          )}
        </section>
      </div>
      <button type="button" onClick={onClose}>
        OK
      </button>
    </dialog>
  );
}
