// A one-line box with its caption as its accessible name; `onCommit` runs when the pupil leaves it or
// presses Enter, for boxes whose change sends a command.
interface Props {
  label: string;
  value: string;
  onInput?: (text: string) => void;
  onCommit?: () => void;
  readOnly?: boolean;
  inputMode?: 'decimal' | 'numeric' | 'text';
  size?: 'short' | 'long';
}

export function TextBox({ label, value, onInput, onCommit, readOnly, inputMode, size = 'short' }: Props) {
  return (
    <label class="text-box">
      {label}
      <input
        class={size}
        value={value}
        readOnly={readOnly}
        inputMode={inputMode}
        onInput={(event) => onInput?.(event.currentTarget.value)}
        onChange={() => onCommit?.()}
      />
    </label>
  );
}
