import { graphKindNames } from './graphKinds';

// The pupil's choices of graph and table, kept in this browser between visits; nothing leaves the device.
export interface Choices {
  graphKind: number;
  markers: boolean;
  boxplot: boolean;
  relative: boolean;
}

const storageKey = 'varnoka.choices';
const defaults: Choices = { graphKind: 0, markers: false, boxplot: false, relative: false };

// The choices last kept, or the defaults where none or an unusable one is stored.
export function loadChoices(): Choices {
  try {
    const stored = { ...defaults, ...JSON.parse(localStorage.getItem(storageKey) ?? '{}') };
    const kindKnown = Number.isInteger(stored.graphKind) && stored.graphKind >= 0 && stored.graphKind < graphKindNames.length;
    return {
      graphKind: kindKnown ? stored.graphKind : defaults.graphKind,
      markers: stored.markers === true,
      boxplot: stored.boxplot === true,
      relative: stored.relative === true,
    };
  } catch {
    return defaults;
  }
}

export function saveChoices(choices: Choices): void {
  try {
    localStorage.setItem(storageKey, JSON.stringify(choices));
  } catch {
    // Storage refused (a private window, a full disk): the choices last for this visit.
  }
}
