import { useState } from 'preact/hooks';

import type { LessonState } from '../core';
import type { Sharing } from '../lessonLinks';
import { saveAs } from '../pictures';
import type { Started } from '../startLesson';
import { FileButton } from './FileButton';
import { SharePanel } from './SharePanel';
import { Switch } from './Switch';

// The lesson's commands at the top: save and open a lesson file, hand the lesson to the class as a link,
// 元に戻す and やり直し, the guide, printing, and the text size.
interface Props {
  started: Started;
  state: LessonState;
  sharing: Sharing;
  largeText: boolean;
  onOpenGuide: () => void;
}

export function Toolbar({ started, state, sharing, largeText, onOpenGuide }: Props) {
  const { core, store, loads, texts } = started;
  const [shareOpen, setShareOpen] = useState(false);
  // 「授業の保存」: the lesson as a .varnoka file, to open again as it was left.
  const saveLesson = () =>
    store.attempt((lesson) => {
      const text = lesson.saveLesson();
      if (typeof text !== 'string') return store.showMessages([text.error]);
      saveAs(new Blob([text], { type: 'application/json' }), core.lessonFileName(state.first?.name ?? ''));
    });
  return (
    <header class="toolbar">
      <h1>Varnoka</h1>
      <button type="button" onClick={saveLesson}>
        授業の保存
      </button>
      <FileButton
        label="授業を開く"
        accept={texts.lessonFileExtension}
        onFile={(file) => loads.loadFile(file, false)}
      />
      <button type="button" onClick={() => setShareOpen(true)}>
        クラスに配る
      </button>
      <SharePanel started={started} sharing={sharing} open={shareOpen} onClose={() => setShareOpen(false)} />
      <button type="button" disabled={!state.canUndo} onClick={() => store.run((lesson) => lesson.undo())}>
        元に戻す
      </button>
      <button type="button" disabled={!state.canRedo} onClick={() => store.run((lesson) => lesson.redo())}>
        やり直し
      </button>
      <button type="button" onClick={onOpenGuide}>
        使い方
      </button>
      <button type="button" onClick={() => window.print()}>
        印刷
      </button>
      <Switch label="大きな文字" checked={largeText} onChange={store.chooseLargeText} />
    </header>
  );
}
