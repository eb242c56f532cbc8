import { useRef } from 'preact/hooks';

// A button that opens the device's file picker for a data file and hands over the file chosen.
interface Props {
  label: string;
  onFile: (file: File) => void;
  disabled?: boolean;
  // The files offered: data files unless told otherwise.
  accept?: string;
}

export function FileButton({ label, onFile, disabled, accept = '.dat,.csv,.txt,text/plain,text/csv' }: Props) {
  const input = useRef<HTMLInputElement>(null);
  return (
    <>
      <button type="button" disabled={disabled} onClick={() => input.current!.click()}>
        {label}
      </button>
      <input
        ref={input}
        type="file"
        accept={accept}
        hidden
        onChange={(event) => {
          const chosen = event.currentTarget.files?.[0];
          // Cleared, so that choosing the same file again (after mending it) loads it again.
          event.currentTarget.value = '';
          if (chosen) onFile(chosen);
        }}
      />
    </>
  );
}
