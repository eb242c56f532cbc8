import type { LessonInputs } from '../core';
import { RadioChoice } from './RadioChoice';
import { Switch } from './Switch';
import { TextBox } from './TextBox';

// The graph's kind and options: 代表値付き, 箱ひげ図も表示, the Y axis's tick step and the axes' units.
interface Props {
  inputs: LessonInputs;
  // The kinds' names, in the order of their numbers.
  graphKinds: string[];
  // The tick steps the lesson takes: the spin box's arrows stay in them, and a number typed outside
  // them is refused by the lesson with its message.
  tickSteps: { min: number; max: number };
  onChange: (change: Partial<LessonInputs>) => void;
}

export function GraphChoices({ inputs, graphKinds, tickSteps, onChange }: Props) {
  return (
    <>
      <RadioChoice
        class="graph-kinds"
        legend="グラフの種類"
        name="graph-kind"
        names={graphKinds}
        chosen={inputs.graphKind}
        onChoose={(graphKind) => onChange({ graphKind })}
      />
      <div class="graph-options">
        <Switch label="代表値付き" checked={inputs.markers} onChange={(markers) => onChange({ markers })} />
        <Switch label="箱ひげ図も表示" checked={inputs.boxplot} onChange={(boxplot) => onChange({ boxplot })} />
        <label class="text-box">
          Y軸の刻み幅
          <input
            type="number"
            class="short"
            {...tickSteps}
            value={String(inputs.tickStep)}
            onChange={(event) => {
              const step = event.currentTarget.valueAsNumber;
              // An emptied box is put back as it was; the lesson keeps its step.
              if (Number.isNaN(step)) event.currentTarget.value = String(inputs.tickStep);
              else onChange({ tickStep: step });
            }}
          />
        </label>
        <TextBox label="X軸の単位" value={inputs.xUnit} onText={(xUnit) => onChange({ xUnit })} />
        <TextBox label="Ｙ軸の単位" value={inputs.yUnit} onText={(yUnit) => onChange({ yUnit })} />
      </div>
    </>
  );
}
