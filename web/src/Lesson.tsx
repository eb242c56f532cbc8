import { type VNode, render } from 'preact';
import { useEffect, useRef, useState } from 'preact/hooks';

import { DataSection } from './components/DataSection';
import { GraphControls, GraphView } from './components/GraphSection';
import { KeptGraphs } from './components/KeptGraphs';
import { LoadProgress } from './components/LoadProgress';
import { ProblemBox } from './components/ProblemBox';
import { StepGuide } from './components/StepGuide';
import { TableControls, TableView } from './components/TableSection';
import { Toolbar } from './components/Toolbar';
import { WarningBox } from './components/WarningBox';
import { Worksheet } from './components/Worksheet';
import { useLessonLinks, useSharing } from './lessonLinks';
import { useLessonSnapshot } from './lessonStore';
import type { GraphSize } from './pictures';
import { loadQrEncoder } from './qrEncoder';
import type { Started } from './startLesson';
import { useUndoKeys } from './undoKeys';

// The lesson on one screen: the data, the controls of the table and of the graph, under them the table
// and the graph side by side (one under the other on a portrait screen), the graphs kept below. Every part shows the store's snapshot of the document and sends
// its commands through the store.
export function Lesson({ started }: { started: Started }) {
  const { core, store, loads, steps, storage, texts } = started;
  const snapshot = useLessonSnapshot(store);
  const { state, largeText } = snapshot;
  const [guideOpen, setGuideOpen] = useState(false);
  const graphSize = useRef<GraphSize>({ width: 480, height: 360 });
  const graphCanvas = useRef<HTMLCanvasElement>(null);
  const sharing = useSharing(storage);
  const { worksheetQr } = sharing.choices;

  useUndoKeys(store);
  useLessonLinks(store);
  usePrintedWorksheet(() => (
    <Worksheet
      store={store}
      state={state}
      date={core.todayInJapanese()}
      graphSize={graphSize.current}
      share={sharing.choices}
      texts={texts}
    />
  ));
  // The worksheet is drawn while printing starts, which does not wait: its QR code's encoder comes as
  // soon as the code is wanted, at the start or when switched on.
  useEffect(() => {
    if (worksheetQr) loadQrEncoder().catch(store.report);
  }, [worksheetQr, store]);
  useEffect(() => {
    document.documentElement.classList.toggle('large-text', largeText);
  }, [largeText]);

  const dropFile = (event: DragEvent) => {
    event.preventDefault();
    const file = event.dataTransfer?.files[0];
    if (file) loads.loadFile(file, false);
  };

  return (
    <div class="lesson" onDragOver={(event) => event.preventDefault()} onDrop={dropFile}>
      <Toolbar
        started={started}
        state={state}
        sharing={sharing}
        largeText={largeText}
        onOpenGuide={() => setGuideOpen(true)}
      />
      <StepGuide steps={steps} open={guideOpen} onClose={() => setGuideOpen(false)} />
      <ProblemBox problem={state.problem} store={store} />
      <WarningBox messages={snapshot.messages} onClose={store.dismissMessages} />
      <p role="status" class="notice">
        {snapshot.notice}
      </p>
      {snapshot.reading && <LoadProgress {...snapshot.reading} onCancel={loads.cancel} />}
      <main>
        <DataSection started={started} snapshot={snapshot} />
        <TableControls started={started} state={state} />
        <GraphControls started={started} state={state} graphSize={graphSize} canvas={graphCanvas} />
        <TableView started={started} state={state} />
        <GraphView started={started} state={state} largeText={largeText} graphSize={graphSize} canvas={graphCanvas} />
      </main>
      <KeptGraphs kept={state.kept} store={store} size={graphSize.current} />
    </div>
  );
}

// The worksheet is drawn into its own root just before the browser prints (from 「印刷」 or the browser's
// own print command) and taken away after: it is never built on screen, where nobody sees it.
function usePrintedWorksheet(worksheet: () => VNode) {
  const latest = useRef(worksheet);
  latest.current = worksheet;
  useEffect(() => {
    const root = document.getElementById('worksheet')!;
    const before = () => render(latest.current(), root);
    const after = () => render(null, root);
    window.addEventListener('beforeprint', before);
    window.addEventListener('afterprint', after);
    return () => {
      window.removeEventListener('beforeprint', before);
      window.removeEventListener('afterprint', after);
    };
  }, []);
}
