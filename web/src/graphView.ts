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
function bringGraphIntoView(canvas: HTMLCanvasElement): void {
  const box = canvas.getBoundingClientRect();
  const top = Math.min(box.top, tableHeader()?.getBoundingClientRect().top ?? box.top) - edge;
  const bottom = box.bottom + edge;
  const below = bottom - window.innerHeight;
  const scroll = top < 0 ? top : Math.max(0, Math.min(below, top));
  if (scroll !== 0) window.scrollBy({ top: scroll, behavior: 'instant' });
}

// What a pupil does to move about the page, which ends keeping the graph in sight.
const pupilsReach = ['wheel', 'touchstart', 'keydown', 'pointerdown'];
let keptInSight = false;
const stopKeeping = () => {
  keptInSight = false;
  for (const event of pupilsReach) window.removeEventListener(event, stopKeeping);
};

// After a command that shows or moves the graph, the graph is brought into view and kept there while the
// screen settles (its size follows the table's and the text's), until the pupil scrolls or reaches for
// the page.
export function keepGraphInSight(canvas: HTMLCanvasElement): void {
  if (!keptInSight) for (const event of pupilsReach) window.addEventListener(event, stopKeeping, { passive: true });
  keptInSight = true;
  followForFrames(canvas, settlingFrames);
}

// The frames in which the page settles after a command: a size observed in one frame may be set in the next.
const settlingFrames = 3;

function followForFrames(canvas: HTMLCanvasElement, frames: number): void {
  followGraph(canvas);
  if (frames > 1) requestAnimationFrame(() => followForFrames(canvas, frames - 1));
}

// The graph brought into view again after it moved or grew, while it is kept in sight.
export function followGraph(canvas: HTMLCanvasElement): void {
  if (keptInSight) bringGraphIntoView(canvas);
}
