import { typingHandlers } from './typing';

// A one-line box with its caption as its accessible name; what is typed goes to `onText`, and a box
// without it is read only.
interface Props {
  label: string;
  value: string;
  onText?: (text: string) => void;
  inputMode?: 'decimal' | 'numeric' | 'text';
  size?: 'short' | 'long';
}

export function TextBox({ label, value, onText, inputMode, size = 'short' }: Props) {
  return (
    <label class="text-box">
      {label}
      <input
        class={size}
        value={value}
        readOnly={!onText}
        inputMode={inputMode}
        {...(onText && typingHandlers<HTMLInputElement>(onText))}
      />
    </label>
  );
}
