import { type RefObject } from 'preact';
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';

import type { LinkContent, Texts } from '../core';
import { linkBase, rememberBase, rememberedBase } from '../lessonLinks';
import { qrDrawing } from '../qrCode';
import type { Started } from '../startLesson';

// 「クラスに配る」: the lesson as it stands as a link, for the data only or with the table and graph, at
// the address the school serves the app from; the link to copy and its QR code for the tablets' cameras,
// full screen for the projector. A modal dialog, so that Esc closes it.
interface Props {
  started: Started;
  open: boolean;
  onClose: () => void;
}

export function SharePanel({ started, open, onClose }: Props) {
  const dialog = useRef<HTMLDialogElement>(null);
  useEffect(() => {
    const element = dialog.current!;
    if (open && !element.open) element.showModal();
    if (!open && element.open) element.close();
  }, [open]);
  return (
    <dialog ref={dialog} class="share" aria-labelledby="share-title" onClose={onClose}>
      <h2 id="share-title">クラスに配る</h2>
      {open && <ShareChoices started={started} />}
      <button type="button" onClick={onClose}>
        閉じる
      </button>
    </dialog>
  );
}

const contents: [LinkContent, string][] = [
  ['data', 'データだけ'],
  ['tableGraph', '表とグラフまで'],
];

// What the link carries and where it points, and the link made of them; or the core's word on why the
// lesson makes no link.
function ShareChoices({ started: { store, storage, texts } }: { started: Started }) {
  const [content, setContent] = useState<LinkContent>('data');
  const [typedBase, setTypedBase] = useState(() => rememberedBase(storage));
  const here = location.origin + location.pathname;
  const link = store.query((lesson) => lesson.shareLink(content, linkBase(typedBase, here)));
  const typeBase = (text: string) => {
    setTypedBase(text);
    rememberBase(storage, text);
  };
  return (
    <>
      <fieldset>
        <legend>配る内容</legend>
        {contents.map(([value, label]) => (
          <label>
            <input type="radio" name="share-content" checked={content === value} onChange={() => setContent(value)} />
            {label}
          </label>
        ))}
      </fieldset>
      <label class="share-base">
        配布先のアドレス
        <input
          type="url"
          value={typedBase}
          placeholder={here}
          onChange={(event) => typeBase(event.currentTarget.value)}
        />
      </label>
      {link === undefined ? null : typeof link !== 'string' ? (
        <p class="share-refused" role="alert">
          {link.error}
        </p>
      ) : (
        <SharedLink link={link} texts={texts} />
      )}
    </>
  );
}

function SharedLink({ link, texts }: { link: string; texts: Texts }) {
  const [refused, setRefused] = useState(false);
  // Without a secure origin there is no navigator.clipboard at all, which is refused too.
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(link);
      setRefused(false);
    } catch {
      setRefused(true);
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
        <button type="button" onClick={() => void copy()}>
          リンクをコピー
        </button>
      </div>
      {refused && (
        <p class="share-refused" role="alert">
          {texts.clipboardRefused}
        </p>
      )}
      <QrFigure link={link} line={texts.readQrCode} />
    </>
  );
}

// The QR code, large, its caption and the link's length; full screen on the projector.
function QrFigure({ link, line }: { link: string; line: string }) {
  const figure = useRef<HTMLElement>(null);
  const { full, show, leave } = useFullView(figure);
  const { size, path } = useMemo(() => qrDrawing(link), [link]);
  return (
    <figure ref={figure} class={full ? 'share-qr full' : 'share-qr'}>
      <svg role="img" aria-label="リンクの QR コード" viewBox={`0 0 ${size} ${size}`} shape-rendering="crispEdges">
        <rect width={size} height={size} fill="#fff" />
        <path d={path} fill="#000" />
      </svg>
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
