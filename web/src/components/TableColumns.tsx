import type { LessonInputs, RelativeForm } from '../core';
import { Switch } from './Switch';

// 「度数分布表の列」: the columns the table shows besides the classes and 度数 (相対度数 is the
// 「相対度数付き」 switch beside the table), and how relative frequencies are written.
interface Props {
  inputs: LessonInputs;
  // The forms' names, in the order of `relativeForms`.
  relativeFormNames: string[];
  onChange: (change: Partial<LessonInputs>) => void;
}

const relativeForms: RelativeForm[] = ['percent', 'decimal2', 'decimal3'];

export function TableColumns({ inputs, relativeFormNames, onChange }: Props) {
  return (
    <details class="table-columns">
      <summary>度数分布表の列</summary>
      <fieldset>
        <legend>度数分布表の列</legend>
        <Switch label="階級値" checked={inputs.classMark} onChange={(classMark) => onChange({ classMark })} />
        <Switch label="累積度数" checked={inputs.cumulative} onChange={(cumulative) => onChange({ cumulative })} />
        <Switch
          label="累積相対度数"
          checked={inputs.cumulativeRelative}
          onChange={(cumulativeRelative) => onChange({ cumulativeRelative })}
        />
        <label class="text-box">
          相対度数の表し方
          <select
            value={inputs.relativeForm}
            onChange={(event) => onChange({ relativeForm: event.currentTarget.value as RelativeForm })}
          >
            {relativeForms.map((form, index) => (
              <option value={form}>{relativeFormNames[index]}</option>
            ))}
          </select>
        </label>
      </fieldset>
    </details>
  );
}
