import type { Choices } from '../choices';
import type { RelativeForm } from '../core';
import { Switch } from './Switch';

// 「度数分布表の列」: the columns the table shows besides the classes and 度数 (相対度数 is the
// 「相対度数付き」 switch beside the table), and how relative frequencies are written.
interface Props {
  choices: Choices;
  onChoose: (change: Partial<Choices>) => void;
}

const forms: { form: RelativeForm; name: string }[] = [
  { form: 'percent', name: '百分率(%)' },
  { form: 'decimal2', name: '小数第2位まで' },
  { form: 'decimal3', name: '小数第3位まで' },
];

export function TableColumns({ choices, onChoose }: Props) {
  return (
    <details class="table-columns">
      <summary>度数分布表の列</summary>
      <fieldset>
        <legend>度数分布表の列</legend>
        <Switch label="階級値" checked={choices.classMark} onChange={(on) => onChoose({ classMark: on })} />
        <Switch label="累積度数" checked={choices.cumulative} onChange={(on) => onChoose({ cumulative: on })} />
        <Switch
          label="累積相対度数"
          checked={choices.cumulativeRelative}
          onChange={(on) => onChoose({ cumulativeRelative: on })}
        />
        <label class="text-box">
          相対度数の表し方
          <select
            value={choices.relativeForm}
            onChange={(event) => onChoose({ relativeForm: event.currentTarget.value as RelativeForm })}
          >
            {forms.map(({ form, name }) => (
              <option value={form}>{name}</option>
            ))}
          </select>
        </label>
      </fieldset>
    </details>
  );
}
