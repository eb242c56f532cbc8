import type { RefObject } from 'preact';

import type { LessonState } from '../core';
import { keepGraphInSight } from '../graphView';
import { type GraphSize, graphPng, graphSvg, saveAs } from '../pictures';
import type { Started } from '../startLesson';
import { GraphCanvas } from './GraphCanvas';
import { GraphChoices } from './GraphChoices';
import { GraphNote } from './GraphNote';

// グラフ: the kind and options, and the graph drawn, kept or saved as a picture. The graph itself is
// GraphView's, under the controls of both the table and the graph, level with the table.
interface ControlProps {
  started: Started;
  state: LessonState;
  graphSize: RefObject<GraphSize>;
  canvas: RefObject<HTMLCanvasElement | null>;
}

export function GraphControls({ started: { core, store, texts, tickSteps }, state, graphSize, canvas }: ControlProps) {
  // A graph drawn without a word to read at the top comes into view, read against the table.
  const draw = () => {
    const answer = store.run((lesson) => lesson.drawGraph());
    if (answer && 'warnings' in answer && answer.warnings.length === 0)
      requestAnimationFrame(() => keepGraphInSight(canvas.current!));
  };
  const save = (format: 'png' | 'svg') =>
    store.attempt(async (lesson) => {
      if (!state.hasGraph) return store.showMessages([texts.noGraph]);
      const size = graphSize.current!;
      const picture = format === 'png' ? await graphPng(lesson, size) : graphSvg(lesson, size);
      saveAs(picture, core.graphFileName(state.inputs.graphKind, format));
    });
  return (
    <section class="graph-controls" aria-label="グラフ">
      <h2>グラフ</h2>
      <GraphChoices
        inputs={state.inputs}
        graphKinds={texts.graphKinds}
        tickSteps={tickSteps}
        onChange={store.changeInputs}
      />
      <div class="actions">
        <button type="button" class="primary" onClick={draw}>
          グラフの作成
        </button>
        <button type="button" onClick={() => store.run((lesson) => lesson.keepGraph())}>
          グラフを残す
        </button>
        <button type="button" onClick={() => save('png')}>
          PNGで保存
        </button>
        <button type="button" onClick={() => save('svg')}>
          SVGで保存
        </button>
      </div>
    </section>
  );
}

interface ViewProps {
  started: Started;
  state: LessonState;
  largeText: boolean;
  graphSize: RefObject<GraphSize>;
  canvas: RefObject<HTMLCanvasElement | null>;
}

// The graph, and under it the note of a comparison's graph.
export function GraphView({ started: { store, texts }, state, largeText, graphSize, canvas }: ViewProps) {
  return (
    <div class="graph-view panel">
      <GraphCanvas store={store} state={state} largeText={largeText} drawnSize={graphSize} canvasRef={canvas} />
      <GraphNote
        text={state.graphNote}
        graphKinds={texts.graphKinds}
        onChooseKind={(graphKind) => store.changeInputs({ graphKind })}
      />
    </div>
  );
}
