// The measurement of layoutProbe.js, in CSS px from the viewport's top left.
export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface LayoutMeasurement {
  viewport: { width: number; height: number };
  scrollWidth: number;
  largeText: boolean;
  canvas: Rect | null;
  canvasShown: Rect | null;
  canvasUncovered: boolean;
  tableHeader: Rect | null;
  tableHeaderShown: Rect | null;
  tableHeaderUncovered: boolean;
  labelHeight: number | null;
}

export function measureLayout(): LayoutMeasurement;
