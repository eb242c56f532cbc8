// The graph read against the table: the canvas is sized so that it fits in the window together with the
// table's header row, and a drawn graph is brought into view with that row.

// Room kept between the graph and the window's edges.
const edge = 12;
// The graph's height is at least this share of the window's height, where the table's rows take too
// much above it.
const lowestShareOfWindow = 0.35;

// The header row of the table shown (TableView's), if one is.
function tableHeader(): Element | null {
  return document.querySelector('.table-view thead');
}

// The canvas's height for its width: as tall as `tallestShape` (a share of the width) allows, no taller
// than what keeps the table's header row (above it or beside it) in the window with it.
export function fittedGraphHeight(canvas: HTMLCanvasElement, tallestShape: number): number {
  const top = canvas.getBoundingClientRect().top;
  const headerTop = tableHeader()?.getBoundingClientRect().top ?? top;
  const withHeader = window.innerHeight - Math.max(0, top - headerTop) - 2 * edge;
  const height = Math.min(canvas.clientWidth * tallestShape, withHeader);
  const lowest = Math.min(canvas.clientWidth * tallestShape, window.innerHeight * lowestShareOfWindow);
  return Math.round(Math.max(height, lowest));
}

// Scrolls the page no more than needed to show the whole canvas with the table's header row, keeping
// as much as fits of what stands above them.
export function bringGraphIntoView(canvas: HTMLCanvasElement): void {
  const box = canvas.getBoundingClientRect();
  const top = Math.min(box.top, tableHeader()?.getBoundingClientRect().top ?? box.top) - edge;
  const bottom = box.bottom + edge;
  const below = bottom - window.innerHeight;
  const scroll = top < 0 ? top : Math.max(0, Math.min(below, top));
  if (scroll !== 0) window.scrollBy({ top: scroll, behavior: 'instant' });
}
