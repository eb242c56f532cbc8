// The messages of the last command, in a region that screen readers announce.
interface Props {
  messages: string[];
  onClose: () => void;
}

export function WarningBox({ messages, onClose }: Props) {
  return (
    <div role="alert" aria-labelledby="warning-title" class="warning" hidden={messages.length === 0}>
      {messages.length > 0 && (
        <>
          <h2 id="warning-title">警告</h2>
          {messages.map((message) => (
            <p>{message}</p>
          ))}
          <button type="button" onClick={onClose}>
            OK
          </button>
        </>
      )}
    </div>
  );
}
