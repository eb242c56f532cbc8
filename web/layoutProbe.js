// What a pupil sees of the lesson's graph and table at the window's present size, measured inside the
// page. The function uses nothing from outside its own body, so that a test can hand it to the page as
// it is (Playwright's page.evaluate, WebDriver's execute script) and get back plain JSON:
//   viewport      the window's inner size, in CSS px
//   scrollWidth   the page's width, wider than the viewport when the page scrolls sideways
//   largeText     whether 大きな文字 is on
//   canvas        the graph's canvas as laid out, and canvasShown, the part of it inside the viewport and
//                 every scrolling box around it; canvasUncovered, whether nothing lies over the corners
//                 of that part
//   tableHeader   the frequency table's header row, tableHeaderShown and tableHeaderUncovered likewise
//                 (a wide table's header shows in part: the table scrolls sideways in its own box)
//   labelHeight   the height, in CSS px, of the ink of the graph's axis numbers under the horizontal
//                 axis, read from the canvas's pixels (null when no such row of numbers is found)
// Rectangles are {x, y, width, height} in CSS px from the viewport's top left, or null.
export function measureLayout() {
  const rectOf = (box) => ({ x: box.left, y: box.top, width: box.right - box.left, height: box.bottom - box.top });

  // The element's box cut by the viewport and by every ancestor that clips what overflows it.
  function shownBox(element) {
    const own = element.getBoundingClientRect();
    let box = { left: own.left, top: own.top, right: own.right, bottom: own.bottom };
    const cut = (other) => {
      box = {
        left: Math.max(box.left, other.left),
        top: Math.max(box.top, other.top),
        right: Math.min(box.right, other.right),
        bottom: Math.min(box.bottom, other.bottom),
      };
    };
    cut({ left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight });
    for (let parent = element.parentElement; parent; parent = parent.parentElement) {
      if (getComputedStyle(parent).overflow !== 'visible') cut(parent.getBoundingClientRect());
    }
    return box.right > box.left && box.bottom > box.top ? rectOf(box) : null;
  }

  // Whether the element itself is what the pupil sees at the four corners of its part in sight (just
  // inside them).
  function uncovered(element, shown) {
    if (shown === null) return false;
    const inset = 2;
    const [left, top] = [shown.x + inset, shown.y + inset];
    const [right, bottom] = [shown.x + shown.width - inset, shown.y + shown.height - inset];
    return [
      [left, top],
      [right, top],
      [left, bottom],
      [right, bottom],
    ].every(([x, y]) => {
      const hit = document.elementFromPoint(x, y);
      return hit !== null && (hit === element || element.contains(hit));
    });
  }

  // The numbers under the horizontal axis: the axis is the lowest long dark line (of the rows across the
  // canvas, its frame's edges left aside) with ink under it, and the numbers are the first band of rows
  // with ink after a blank row (ticks may hang from the axis). Their height in canvas pixels, over the
  // canvas's pixels per CSS px, is what the pupil sees.
  function axisLabelHeight(canvas) {
    const { width, height } = canvas;
    if (width === 0 || height === 0) return null;
    const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    const margin = Math.ceil(width * 0.02);
    const darkInRow = (y) => {
      let count = 0;
      for (let x = margin; x < width - margin; x++) {
        const at = (y * width + x) * 4;
        if (pixels[at + 3] > 0 && pixels[at] + pixels[at + 1] + pixels[at + 2] < 3 * 110) count++;
      }
      return count;
    };
    const rows = Array.from({ length: height }, (_, y) => darkInRow(y));
    const isLine = (y) => rows[y] > 0.4 * (width - 2 * margin);
    const lines = [];
    for (let y = 0; y < height; y++) {
      if (isLine(y) && !isLine(y - 1)) lines.push({ top: y, bottom: y });
      if (isLine(y)) lines[lines.length - 1].bottom = y;
    }
    for (let index = lines.length - 1; index >= 0; index--) {
      const end = index + 1 < lines.length ? lines[index + 1].top : height;
      let y = lines[index].bottom + 1;
      while (y < end && rows[y] > 0) y++;
      while (y < end && rows[y] === 0) y++;
      const top = y;
      while (y < end && rows[y] > 0) y++;
      if (y > top) return ((y - top) * canvas.getBoundingClientRect().height) / height;
    }
    return null;
  }

  const canvas = document.querySelector('canvas[aria-label="グラフ"]');
  const header =
    [...document.querySelectorAll('table')].find((table) => table.caption?.textContent === '度数分布表')?.tHead ?? null;
  const canvasShown = canvas && shownBox(canvas);
  const tableHeaderShown = header && shownBox(header);
  return {
    viewport: { width: window.innerWidth, height: window.innerHeight },
    scrollWidth: document.documentElement.scrollWidth,
    largeText: document.documentElement.classList.contains('large-text'),
    canvas: canvas && rectOf(canvas.getBoundingClientRect()),
    canvasShown,
    canvasUncovered: canvas !== null && uncovered(canvas, canvasShown),
    tableHeader: header && rectOf(header.getBoundingClientRect()),
    tableHeaderShown,
    tableHeaderUncovered: header !== null && uncovered(header, tableHeaderShown),
    labelHeight: canvas && axisLabelHeight(canvas),
  };
}
