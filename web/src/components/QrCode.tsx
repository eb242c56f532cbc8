import type { QrDrawing } from '../qrCode';

// A QR code as an SVG, its quiet zone white: sharp at any size, on the projector as on paper.
export function QrCode({ drawing: { size, path } }: { drawing: QrDrawing }) {
  return (
    <svg role="img" aria-label="リンクの QR コード" viewBox={`0 0 ${size} ${size}`} shape-rendering="crispEdges">
      <rect width={size} height={size} fill="#fff" />
      <path d={path} fill="#000" />
    </svg>
  );
}
