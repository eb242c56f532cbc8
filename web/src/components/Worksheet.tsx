import type { Failure, LessonState, Texts } from '../core';
import { type ShareChoices, sharedLink } from '../lessonLinks';
import type { LessonStore } from '../lessonStore';
import type { GraphSize } from '../pictures';
import { loadedQrDrawing } from '../qrEncoder';
import { CaptionedTable } from './CaptionedTable';
import { QrCode } from './QrCode';
import { ValuesTable } from './ValuesTable';

// The page the browser prints: the title line (the file's name, or the sets' names, and the date), the
// 問題, the table, the graph as a picture that stays sharp on paper, and the values; nothing else but,
// when 「クラスに配る」 says so, the lesson's link as a QR code at the top right.
interface Props {
  store: LessonStore;
  state: LessonState;
  date: string;
  graphSize: GraphSize;
  share: ShareChoices;
  texts: Texts;
}

export function Worksheet({ store, state, date, graphSize, share, texts }: Props) {
  const graph = state.hasGraph ? store.query((lesson) => lesson.graphSvg(graphSize.width, graphSize.height)) : '';
  const link = share.worksheetQr ? sharedLink(store, share) : undefined;
  return (
    <article class="worksheet">
      <div class="worksheet-top">
        <div class="worksheet-heading">
          <header>
            <span>{state.setsTitle}</span>
            <span>{date}</span>
          </header>
          {state.problem && (
            <section class="worksheet-problem">
              <h2>問題</h2>
              <p>{state.problem}</p>
            </section>
          )}
        </div>
        {link !== undefined && <LinkCode link={link} line={texts.readQrCode} />}
      </div>
      <div class="worksheet-results">
        {state.tableRows && <CaptionedTable caption="度数分布表" rows={state.tableRows} headed />}
        <ValuesTable state={state} />
      </div>
      {graph && <img alt="グラフ" src={`data:image/svg+xml;charset=utf-8,${encodeURIComponent(graph)}`} />}
    </article>
  );
}

// The link's QR code for the pupils' tablets, or in its place the core's word on why the lesson makes no
// link. The encoder is loaded once the code is switched on, well before anything prints.
function LinkCode({ link, line }: { link: string | Failure; line: string }) {
  if (typeof link !== 'string') return <p class="worksheet-qr">{link.error}</p>;
  const drawing = loadedQrDrawing(link);
  return (
    drawing && (
      <figure class="worksheet-qr">
        <QrCode drawing={drawing} />
        <figcaption>{line}</figcaption>
      </figure>
    )
  );
}
