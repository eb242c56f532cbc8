// One of several named choices, as radio buttons in a fieldset under `legend`; chosen by index.
interface Props {
  legend: string;
  // The group's name, which ties its radio buttons together.
  name: string;
  names: string[];
  chosen: number;
  onChoose: (index: number) => void;
  class?: string;
}

export function RadioChoice({ legend, name, names, chosen, onChoose, class: className }: Props) {
  return (
    <fieldset class={className}>
      <legend>{legend}</legend>
      {names.map((label, index) => (
        <label>
          <input type="radio" name={name} checked={chosen === index} onChange={() => onChoose(index)} />
          {label}
        </label>
      ))}
    </fieldset>
  );
}
