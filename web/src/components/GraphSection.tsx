import type { RefObject } from 'preact';

import type { LessonState } from '../core';
import { type GraphSize, graphPng, graphSvg, saveAs } from '../pictures';
import type { Started } from '../startLesson';
import { GraphCanvas } from './GraphCanvas';
import { GraphChoices } from './GraphChoices';
import { GraphNote } from './GraphNote';

// グラフ: the kind and options, the graph, and the graph kept or saved as a picture.
interface Props {
  started: Started;
  state: LessonState;
  largeText: boolean;
  graphSize: RefObject<GraphSize>;
}

export function GraphSection({ started: { core, store, texts, tickSteps }, state, largeText, graphSize }: Props) {
  const change = store.changeInputs;
  const save = (format: 'png' | 'svg') =>
    store.attempt(async (lesson) => {
      if (!state.hasGraph) return store.showMessages([texts.noGraph]);
      const size = graphSize.current!;
      const picture = format === 'png' ? await graphPng(lesson, size) : graphSvg(lesson, size);
      saveAs(picture, core.graphFileName(state.inputs.graphKind, format));
    });
  return (
    <section class="graph" aria-label="グラフ">
      <h2>グラフ</h2>
      <GraphChoices inputs={state.inputs} graphKinds={texts.graphKinds} tickSteps={tickSteps} onChange={change} />
      <div class="actions">
        <button type="button" class="primary" onClick={() => store.run((lesson) => lesson.drawGraph())}>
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
      <GraphCanvas store={store} state={state} largeText={largeText} drawnSize={graphSize} />
      <GraphNote
        text={state.graphNote}
        graphKinds={texts.graphKinds}
        onChooseKind={(graphKind) => change({ graphKind })}
      />
    </section>
  );
}
