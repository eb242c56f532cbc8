import type { LessonInputs, RelativeForm } from './core';
import { graphKindNames } from './graphKinds';

// The pupil's choices of table, graph and screen, kept in this browser between visits; nothing leaves
// the device.
export interface Choices extends Omit<LessonInputs, 'firstBound' | 'width' | 'count'> {
  largeText: boolean;
}

const storageKey = 'varnoka.choices';
export const defaultChoices: Choices = {
  graphKind: 0,
  markers: false,
  boxplot: false,
  classMark: false,
  relative: false,
  cumulative: false,
  cumulativeRelative: false,
  relativeForm: 'percent',
  xUnit: '',
  yUnit: '',
  tickStep: 5,
  largeText: false,
};

const relativeForms: RelativeForm[] = ['percent', 'decimal2', 'decimal3'];
export const tickStepLimits = { min: 0, max: 20 };

function wholeNumberIn(value: unknown, min: number, max: number): value is number {
  return Number.isInteger(value) && (value as number) >= min && (value as number) <= max;
}

// Each stored choice that has the right form, the default for the others: a choice kept by an older
// or newer version, or edited by hand, never breaks the screen.
function checked(stored: Record<string, unknown>): Choices {
  const choices: Choices = { ...defaultChoices };
  for (const key of Object.keys(defaultChoices) as (keyof Choices)[]) {
    const value = stored[key];
    if (typeof value === typeof defaultChoices[key]) (choices as unknown as Record<string, unknown>)[key] = value;
  }
  if (!wholeNumberIn(choices.graphKind, 0, graphKindNames.length - 1)) choices.graphKind = defaultChoices.graphKind;
  if (!wholeNumberIn(choices.tickStep, tickStepLimits.min, tickStepLimits.max))
    choices.tickStep = defaultChoices.tickStep;
  if (!relativeForms.includes(choices.relativeForm)) choices.relativeForm = defaultChoices.relativeForm;
  return choices;
}

export function loadChoices(): Choices {
  try {
    const stored: unknown = JSON.parse(localStorage.getItem(storageKey) ?? '{}');
    return checked(typeof stored === 'object' && stored !== null ? (stored as Record<string, unknown>) : {});
  } catch {
    return { ...defaultChoices };
  }
}

export function saveChoices(choices: Choices): void {
  keep(storageKey, JSON.stringify(choices));
}

// A text kept in this browser (the 問題 the pupil wrote), "" when none is.
export function loadText(key: string): string {
  try {
    return localStorage.getItem(key) ?? '';
  } catch {
    return '';
  }
}

export function saveText(key: string, text: string): void {
  keep(key, text);
}

function keep(key: string, text: string): void {
  try {
    localStorage.setItem(key, text);
  } catch {
    // Storage refused (a private window, a full disk): the text lasts for this visit.
  }
}
