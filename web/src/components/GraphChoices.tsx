import { type Choices, tickStepLimits } from '../choices';
import { graphKindNames } from '../graphKinds';
import { Switch } from './Switch';
import { TextBox } from './TextBox';

// The graph's kind and options: 代表値付き, 箱ひげ図も表示, the Y axis's tick step and the axes' units.
// A unit takes effect when the pupil leaves its box or presses Enter; `onType` keeps what is typed.
interface Props {
  choices: Choices;
  onChoose: (change: Partial<Choices>) => void;
  onType: (change: Partial<Choices>) => void;
}

// A tick step typed outside the spin box's range is brought into it, as the desktop's spin box does.
function tickStepOf(typed: number, last: number): number {
  if (!Number.isFinite(typed)) return last;
  return Math.min(tickStepLimits.max, Math.max(tickStepLimits.min, Math.round(typed)));
}

export function GraphChoices({ choices, onChoose, onType }: Props) {
  return (
    <>
      <fieldset class="graph-kinds">
        <legend>グラフの種類</legend>
        {graphKindNames.map((name, kind) => (
          <label>
            <input
              type="radio"
              name="graph-kind"
              checked={choices.graphKind === kind}
              onChange={() => onChoose({ graphKind: kind })}
            />
            {name}
          </label>
        ))}
      </fieldset>
      <div class="graph-options">
        <Switch label="代表値付き" checked={choices.markers} onChange={(on) => onChoose({ markers: on })} />
        <Switch label="箱ひげ図も表示" checked={choices.boxplot} onChange={(on) => onChoose({ boxplot: on })} />
        <label class="text-box">
          Y軸の刻み幅
          <input
            type="number"
            class="short"
            min={tickStepLimits.min}
            max={tickStepLimits.max}
            value={choices.tickStep}
            onChange={(event) => {
              const step = tickStepOf(event.currentTarget.valueAsNumber, choices.tickStep);
              event.currentTarget.value = String(step);
              onChoose({ tickStep: step });
            }}
          />
        </label>
        <TextBox
          label="X軸の単位"
          value={choices.xUnit}
          onInput={(text) => onType({ xUnit: text })}
          onCommit={() => onChoose({ xUnit: choices.xUnit })}
        />
        <TextBox
          label="Ｙ軸の単位"
          value={choices.yUnit}
          onInput={(text) => onType({ yUnit: text })}
          onCommit={() => onChoose({ yUnit: choices.yUnit })}
        />
      </div>
    </>
  );
}
