// What a lesson screen must give a class, judged on a measurement of `probeLayout`: each broken rule
// comes back as a sentence with its numbers; an empty list is a layout without problems.

// The graph is what the class looks at: at least this share of the screen.
const smallestGraphShare = 0.25;

const describeRect = ({ left, top, width, height }) =>
  `${Math.round(width)} × ${Math.round(height)} at (${Math.round(left)}, ${Math.round(top)})`;

const insideViewport = (rect, viewport) =>
  rect.left >= 0 &&
  rect.top >= 0 &&
  rect.left + rect.width <= viewport.width &&
  rect.top + rect.height <= viewport.height;

export function layoutProblems(measurement) {
  const { viewport, canvas, canvasShare, tableHeader, scrollWidth, sidewaysScrolling } = measurement;
  const size = `${viewport.width} × ${viewport.height}`;
  const problems = [];
  if (sidewaysScrolling) problems.push(`the page scrolls sideways: ${scrollWidth} px wide in a viewport ${size}`);
  if (!canvas) problems.push('there is no graph');
  else if (!insideViewport(canvas, viewport))
    problems.push(`the graph, ${describeRect(canvas)}, is not wholly inside the viewport ${size}`);
  if (canvas && canvasShare < smallestGraphShare)
    problems.push(
      `the graph shows on ${(canvasShare * 100).toFixed(1)} % of the viewport, less than ${smallestGraphShare * 100} %`,
    );
  if (!tableHeader) problems.push('there is no table header');
  else if (tableHeader.left < 0 || tableHeader.left + tableHeader.width > viewport.width)
    problems.push(
      `the table header, ${describeRect(tableHeader)}, reaches past the viewport's width ${viewport.width}`,
    );
  return problems;
}
