import { useLayoutEffect, useRef, useState } from 'preact/hooks';

// The values of the first set in file order, up to five to a row as the desktop's grid shows them
// (fewer in a narrow box), in a box that scrolls smoothly at a million values: only the rows in sight
// (and a few around them) are in the page, asked of the core as the box scrolls. Another set is another
// list (a new key), which starts at the top.
interface Props {
  count: number;
  textsAt: (start: number, count: number) => string[];
}

const mostPerRow = 5;
// The room one value needs, in the box's own text size.
const valueWidthInEm = 4.2;
const extraRows = 8;
// Browsers cap an element's height (Chromium near 33 million pixels); a longer list scrolls through
// a shorter box and its rows are placed by the share of the way scrolled.
const tallestBox = 8_000_000;

export function DataList({ count, textsAt }: Props) {
  const box = useRef<HTMLDivElement>(null);
  const [scrollTop, setScrollTop] = useState(0);
  const [view, setView] = useState({ height: 0, rowHeight: 24, perRow: mostPerRow });

  // The row height follows the text size (大きな文字), so it is read from the page, not fixed.
  useLayoutEffect(() => {
    const element = box.current!;
    const measure = () => {
      const style = getComputedStyle(element);
      const rowHeight = parseFloat(style.getPropertyValue('--data-row-height')) || 24;
      const valueWidth = valueWidthInEm * parseFloat(style.fontSize);
      const perRow = Math.max(1, Math.min(mostPerRow, Math.floor(element.clientWidth / valueWidth)));
      setView({ height: element.clientHeight, rowHeight, perRow });
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  const { perRow } = view;
  const rows = Math.ceil(count / perRow);
  const listHeight = rows * view.rowHeight;
  const boxHeight = Math.min(listHeight, tallestBox);
  const reachable = Math.max(1, boxHeight - view.height);

  // The share of the way scrolled stays when the rows change their size (大きな文字) or their number of
  // values: a pupil at the end of the list stays at its end.
  const shareScrolled = useRef(0);
  useLayoutEffect(() => {
    const top = Math.round(shareScrolled.current * reachable);
    box.current!.scrollTop = top;
    setScrollTop(top);
  }, [reachable]);
  const listTop = boxHeight < listHeight ? (scrollTop / reachable) * (listHeight - view.height) : scrollTop;
  const first = Math.max(0, Math.floor(listTop / view.rowHeight) - extraRows);
  const last = Math.min(rows, Math.ceil((listTop + view.height) / view.rowHeight) + extraRows);
  const texts = last > first ? textsAt(first * perRow, (last - first) * perRow) : [];

  return (
    <div
      ref={box}
      class="data-list"
      role="region"
      aria-label="データの一覧"
      tabIndex={0}
      onScroll={(event) => {
        const top = event.currentTarget.scrollTop;
        shareScrolled.current = Math.min(1, top / reachable);
        setScrollTop(top);
      }}
    >
      <div style={{ height: `${boxHeight}px`, position: 'relative' }}>
        {Array.from({ length: last - first }, (_, offset) => (
          <div
            class="data-row"
            style={{ top: `${scrollTop + (first + offset) * view.rowHeight - listTop}px` }}
            key={first + offset}
          >
            {texts.slice(offset * perRow, (offset + 1) * perRow).map((text) => (
              <span>{text}</span>
            ))}
          </div>
        ))}
      </div>
    </div>
  );
}
