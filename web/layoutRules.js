// What the lesson's screen must give the graph, judged on a measurement of layoutProbe.js's
// measureLayout() taken after a table and a graph are drawn. Each function answers the problems it
// finds, in words; an empty list when the screen is fine.

// Screens at least this large give the graph at least a third of their area; smaller ones a fifth.
const largeScreen = { width: 1366, height: 768 };
const shareOnLargeScreens = 1 / 3;
const shareOnSmallScreens = 1 / 5;
// The graph is no tall narrow strip and no flat band.
const narrowestShape = 1;
const flattestShape = 2.5;
// The axis numbers' ink is at least this high, in CSS px.
const smallestLabel = 10;
// Rectangles may differ from the viewport's edges by rounding.
const slack = 1;

const size = (rect) => `${Math.round(rect.width)} × ${Math.round(rect.height)}`;
const at = (rect) => `${size(rect)} at (${Math.round(rect.x)}, ${Math.round(rect.y)})`;

function isWhole(rect, shown) {
  return shown !== null && Math.abs(shown.width - rect.width) <= slack && isWholeHeight(rect, shown);
}

// A wide table's header row shows in part, the rest scrolled sideways in the table's box.
function isWholeHeight(rect, shown) {
  return shown !== null && Math.abs(shown.y - rect.y) <= slack && Math.abs(shown.height - rect.height) <= slack;
}

// The problems of one measurement: the graph's canvas wholly in the window, uncovered, with the table's
// header row (its whole height); the graph's share of the window and its shape; its axis numbers readable; no sideways
// scrolling of the page.
export function layoutProblems(measurement) {
  const { viewport, scrollWidth, canvas, canvasShown, tableHeader, tableHeaderShown, labelHeight } = measurement;
  const where = `in a ${size(viewport)} window${measurement.largeText ? ' with 大きな文字' : ''}`;
  const problems = [];
  if (scrollWidth > viewport.width) problems.push(`the page is ${scrollWidth} px wide ${where}: it scrolls sideways`);
  if (canvas === null) return [...problems, `no graph canvas ${where}`];
  if (!isWhole(canvas, canvasShown))
    problems.push(
      `the graph (${at(canvas)}) is not wholly in sight ${where}: ${canvasShown ? at(canvasShown) : 'none'} shows`,
    );
  else if (!measurement.canvasUncovered) problems.push(`something lies over the graph's corners ${where}`);
  if (tableHeader === null) problems.push(`no table header row ${where}`);
  else if (!isWholeHeight(tableHeader, tableHeaderShown) || !measurement.tableHeaderUncovered)
    problems.push(`the table's header row (${at(tableHeader)}) is not in sight with the graph ${where}`);

  const share = (canvas.width * canvas.height) / (viewport.width * viewport.height);
  const large = viewport.width >= largeScreen.width && viewport.height >= largeScreen.height;
  const least = large ? shareOnLargeScreens : shareOnSmallScreens;
  if (share < least)
    problems.push(
      `the graph (${size(canvas)}) has ${Math.round(share * 100)} % of the window, less than ${Math.round(least * 100)} % ${where}`,
    );
  const shape = canvas.width / canvas.height;
  if (shape < narrowestShape || shape > flattestShape)
    problems.push(
      `the graph (${size(canvas)}) is ${shape < narrowestShape ? 'a tall narrow strip' : 'a flat band'} ${where}`,
    );
  if (labelHeight === null) problems.push(`no axis numbers found on the graph ${where}`);
  else if (labelHeight < smallestLabel)
    problems.push(
      `the graph's axis numbers are ${labelHeight.toFixed(1)} px high, less than ${smallestLabel} px ${where}`,
    );
  return problems;
}

// The problems of 大きな文字 against the usual text in the same window: the graph's axis numbers must be
// larger with it.
export function largeTextProblems(usual, large) {
  if (usual.viewport.width !== large.viewport.width || usual.viewport.height !== large.viewport.height)
    return ['the two measurements are of windows of different sizes'];
  if (usual.labelHeight === null || large.labelHeight === null) return ['no axis numbers found on the graph'];
  if (large.labelHeight > usual.labelHeight) return [];
  return [
    `with 大きな文字 the graph's axis numbers are ${large.labelHeight.toFixed(1)} px high, not larger than ${usual.labelHeight.toFixed(1)} px without it, in a ${size(large.viewport)} window`,
  ];
}
