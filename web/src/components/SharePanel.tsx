import { type RefObject } from 'preact';
import { useEffect, useRef, useState } from 'preact/hooks';

import type { LinkContent } from '../core';
import { appAddress, type Sharing, sharedLink } from '../lessonLinks';
import { useQrDrawing } from '../qrEncoder';
import type { Started } from '../startLesson';
import { QrCode } from './QrCode';
import { RadioChoice } from './RadioChoice';
import { Switch } from './Switch';

// 「クラスに配る」: the lesson as it stands as a link, for the data only or with the table and graph, at
// the address the school serves the app from; the link to copy and its QR code for the tablets' cameras,
// full screen for the projector, and on the printed worksheet if the teacher wishes. A modal dialog, so
// that Esc closes it.
interface Props {
  started: Started;
  sharing: Sharing;
  open: boolean;
  onClose: () => void;
}

export function SharePanel({ started, sharing, open, onClose }: Props) {
  const dialog = useRef<HTMLDialogElement>(null);
  useEffect(() => {
    const element = dialog.current!;
    if (open && !element.open) element.showModal();
    if (!open && element.open) element.close();
  }, [open]);
  return (
    <dialog ref={dialog} class="share" aria-labelledby="share-title" onClose={onClose}>
      <h2 id="share-title">クラスに配る</h2>
      {open && <LinkChoices started={started} sharing={sharing} />}
      <button type="button" onClick={onClose}>
        閉じる
      </button>
    </dialog>
  );
}

// In the order of the core's names for them (texts.linkContents).
const contents: LinkContent[] = ['data', 'tableGraph'];

// What the link carries and where it points, and the link made of them; or the core's word on why the
// lesson makes no link.
function LinkChoices({ started, sharing: { choices, choose } }: { started: Started; sharing: Sharing }) {
  const link = sharedLink(started.store, choices);
  return (
    <>
      <RadioChoice
        legend="配る内容"
        name="share-content"
        names={started.texts.linkContents}
        chosen={contents.indexOf(choices.content)}
        onChoose={(index) => choose({ content: contents[index] })}
      />
      <label class="share-base">
        配布先のアドレス
        <input
          type="url"
          value={choices.base}
          placeholder={appAddress()}
          onChange={(event) => choose({ base: event.currentTarget.value })}
        />
      </label>
      <Switch
        label={started.texts.worksheetQr}
        checked={choices.worksheetQr}
        onChange={(worksheetQr) => choose({ worksheetQr })}
      />
      {link === undefined ? null : typeof link !== 'string' ? (
        <p class="share-refused" role="alert">
          {link.error}
        </p>
      ) : (
        <SharedLink link={link} started={started} />
      )}
    </>
  );
}

function SharedLink({ link, started: { store, texts } }: { link: string; started: Started }) {
  // Whether the copy of `link` went to the clipboard; a notice of an earlier link is no longer shown.
  const [copy, setCopy] = useState<{ link: string; done: boolean } | null>(null);
  const copied = copy?.link === link ? copy.done : undefined;
  // Without a secure origin there is no navigator.clipboard at all, which is refused too.
  const copyLink = async () => {
    try {
      await navigator.clipboard.writeText(link);
      setCopy({ link, done: true });
    } catch {
      setCopy({ link, done: false });
    }
  };
  return (
    <>
      <div class="share-link">
        <textarea
          readOnly
          aria-label="リンク"
          value={link}
          rows={3}
          onFocus={(event) => event.currentTarget.select()}
        />
        <button type="button" onClick={() => void copyLink()}>
          リンクをコピー
        </button>
      </div>
      {/* In the dialog, as the app's notices are under its toolbar: the modal dialog covers those. */}
      <p role="status" class="notice">
        {copied === true && texts.linkCopied}
      </p>
      {copied === false && (
        <p class="share-refused" role="alert">
          {texts.clipboardRefused}
        </p>
      )}
      <QrFigure link={link} line={texts.readQrCode} report={store.report} />
    </>
  );
}

// The QR code, large, its caption and the link's length; full screen on the projector. Nothing until
// the encoder has come.
function QrFigure({ link, line, report }: { link: string; line: string; report: (error: unknown) => void }) {
  const figure = useRef<HTMLElement>(null);
  const { full, show, leave } = useFullView(figure);
  const drawing = useQrDrawing(link, report);
  if (!drawing) return null;
  return (
    <figure ref={figure} class={full ? 'share-qr full' : 'share-qr'}>
      <QrCode drawing={drawing} />
      <figcaption>
        <span>{line}</span>
        <span>リンクの長さ {link.length} 文字</span>
      </figcaption>
      <button type="button" onClick={full ? leave : show}>
        {full ? '全画面を終わる' : '全画面で表示'}
      </button>
    </figure>
  );
}

// The element full screen where the browser allows it (the Fullscreen API), otherwise filling the window.
function useFullView(target: RefObject<HTMLElement | null>) {
  const [fullscreen, setFullscreen] = useState(false);
  const [filling, setFilling] = useState(false);
  useEffect(() => {
    const changed = () => setFullscreen(document.fullscreenElement === target.current);
    document.addEventListener('fullscreenchange', changed);
    return () => document.removeEventListener('fullscreenchange', changed);
  }, [target]);
  const show = () => {
    if (!document.fullscreenEnabled) return setFilling(true);
    target.current!.requestFullscreen().catch(() => setFilling(true));
  };
  const leave = () => {
    if (document.fullscreenElement) void document.exitFullscreen();
    setFilling(false);
  };
  return { full: fullscreen || filling, show, leave };
}
