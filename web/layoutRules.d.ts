import type { LayoutMeasurement } from './layoutProbe.js';

export function layoutProblems(measurement: LayoutMeasurement): string[];
export function largeTextProblems(usual: LayoutMeasurement, large: LayoutMeasurement): string[];
