// The lesson screen's layout as numbers, measured inside the page. `probeLayout` is handed to the
// browser as its source text, so it uses nothing from outside its own body; it returns a plain object
// that goes through JSON unchanged. Rects are in CSS pixels relative to the viewport.
export function probeLayout() {
  const viewport = { width: window.innerWidth, height: window.innerHeight };
  const rectOf = (element) => {
    if (!element) return null;
    const { left, top, width, height } = element.getBoundingClientRect();
    return { left, top, width, height };
  };
  const canvas = rectOf(document.querySelector('canvas[aria-label="グラフ"]'));
  // The part of the graph a pupil sees without scrolling, as a share of the whole viewport.
  const visibleLength = (start, length, room) => Math.max(0, Math.min(start + length, room) - Math.max(start, 0));
  const canvasShare = canvas
    ? (visibleLength(canvas.left, canvas.width, viewport.width) *
        visibleLength(canvas.top, canvas.height, viewport.height)) /
      (viewport.width * viewport.height)
    : 0;
  const { scrollWidth } = document.documentElement;
  return {
    viewport,
    canvas,
    canvasShare,
    // The header row of the first table that has one.
    tableHeader: rectOf(document.querySelector('table thead tr')),
    scrollWidth,
    sidewaysScrolling: scrollWidth > viewport.width,
  };
}
