import type { Core, LessonStep, Texts } from './core';
import { FileLoads } from './fileLoads';
import { FileReads } from './fileReads';
import { type DeviceStorage, LessonStore } from './lessonStore';
import { deviceLimits } from './loadLimits';

// The lesson once the core has started: its store over a new document, the texts and guide the core
// words, and the loads of files, read in workers on the same compiled module.
export interface Started {
  core: Core;
  store: LessonStore;
  texts: Texts;
  // The tick steps the lesson takes, for the spin box's arrows.
  tickSteps: { min: number; max: number };
  steps: LessonStep[];
  loads: FileLoads;
  // This device's storage, for what the screen remembers besides the lesson's choices.
  storage: DeviceStorage;
}

export function startLesson(core: Core, compiled: Promise<WebAssembly.Module>, storage: DeviceStorage): Started {
  const store = new LessonStore(new core.Lesson(), storage);
  const startWorker = () => new Worker(new URL('./fileWorker.ts', import.meta.url), { type: 'module' });
  const reads = new FileReads(startWorker, compiled);
  const texts = core.texts();
  return {
    core,
    store,
    texts,
    tickSteps: core.tickStepRange(),
    steps: core.lessonSteps(),
    loads: new FileLoads(store, core, texts, reads, deviceLimits(core.maxDataValues, core.heapLimit())),
    storage,
  };
}
