#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "core/graph/graph_renderers.h"

namespace varnoka {

// Truncation toward zero, held within the int range so that absurd values still give coordinates.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(std::trunc(value), double{INT_MIN}, double{INT_MAX}));
}

// The whole-number product of a percentage and a size, divided by 100.
inline double Percent(int percent, int size) {
  return static_cast<double>(std::int64_t{percent} * size) / 100;
}

// How one data set is drawn: the first in black with sky-blue discs, a compared set in dark orange
// with light-orange squares, so that the two differ in colour and in shape.
enum class PointShape { kDisc, kSquare };
struct SeriesStyle {
  Color line;
  Color fill;
  PointShape point;
};
inline constexpr SeriesStyle kFirstSeries{kBlack, kSkyBlue, PointShape::kDisc};
inline constexpr SeriesStyle kComparedSeries{kDarkOrange, kLightOrange, PointShape::kSquare};

// A horizontal band of the frame for a box plot, in percent of the frame's height.
struct BoxBand {
  int top_percent;
  int bottom_percent;
};
// The box plot as a graph of its own, and under a histogram or a polygon.
inline constexpr BoxBand kBoxPlotBand{35, 65};
inline constexpr BoxBand kBoxPlotBandUnderGraph{69, 85};
// Two box plots of a comparison, the first above the second, in either place.
inline constexpr BoxBand kComparedBoxPlotBands[] = {{22, 42}, {60, 80}};
inline constexpr BoxBand kComparedBoxPlotBandsUnderGraph[] = {{67, 76}, {79, 88}};

// How many times its designed points the graph's texts have: as many times as the frame, in units of
// 1/96 inch, is larger than the graph panel's designed size in its narrower direction, from 1 to 4,
// so that a graph on a projector or on paper reads like the panel.
double TextScale(const GraphRect& frame, int units_per_inch);

// Positions of one drawing, fractions of the frame. The frequency axis lies at 90 % of the height, and
// the value axis with it; when a box plot shares the frame the frequency axis rises to 64 % and the
// value axis stays at 90 % under the box plot. The plot reaches up to 10 % of the height, or to 16 %
// under the legend of a comparison, which takes the top line. The vertical axis stands at 15 % of the
// width, further right when its labels need more room; the class scale ends at 80 %. Every position
// is held inside the frame, so that absurd values still give coordinates on the picture.
class Layout {
 public:
  Layout(const GraphRect& frame, int units_per_inch, std::int32_t classes, bool over_box_plot = false,
         bool under_legend = false)
      : frame_(frame),
        text_scale_(TextScale(frame, units_per_inch)),
        classes_(classes),
        axis_x_(Percent(15, frame.width)),
        scale_width_(Percent(65, frame.width)),
        axis_y_(Percent(over_box_plot ? 64 : 90, frame.height)),
        top_percent_(under_legend ? 16 : 10),
        plot_percent_((over_box_plot ? 64 : 90) - top_percent_) {}

  // The same layout with the vertical axis moved right until `room` pixels lie left of it; the class
  // scale keeps its right end.
  Layout WithRoomLeftOfAxis(int room) const {
    Layout moved = *this;
    moved.axis_x_ = std::max(axis_x_, static_cast<double>(room));
    moved.scale_width_ = std::max(axis_x_ + scale_width_ - moved.axis_x_, 0.0);
    return moved;
  }

  const GraphRect& Frame() const { return frame_; }
  // The size in points of a text designed with `points` on the panel.
  int Points(int points) const { return static_cast<int>(std::lround(points * text_scale_)); }

  int XAt(int percent) const { return FrameX(Percent(percent, frame_.width)); }
  int YAt(int percent) const { return FrameY(Percent(percent, frame_.height)); }

  int AxisX() const { return FrameX(axis_x_); }
  int AxisY() const { return FrameY(axis_y_); }
  int ValueAxisY() const { return YAt(90); }
  // The top of the plot, where the vertical axis and the marker lines end.
  int PlotTopY() const { return YAt(top_percent_); }
  // The y `percent` of the frame's height above the top of the plot, for the texts over it.
  int YAbovePlot(int percent) const { return YAt(top_percent_ - percent); }
  // The height from the frequency axis to the top of the plot.
  double PlotHeight() const { return static_cast<double>(frame_.height) * plot_percent_ / 100; }

  // Slot position p: the axis at 0, class i from i to i + 1.
  int SlotX(double position) const { return FrameX(scale_width_ * position / Slots() + axis_x_); }

  // The height of `value` on a scale whose top end of the vertical axis is `top`.
  int HeightY(double value, double top) const {
    return FrameY(axis_y_ - value / top * frame_.height * plot_percent_ / 100);
  }

  // Where a value falls on the class boundary scale, before truncation.
  double MarkerOffset(double value, const GraphRecord& record) const {
    return ((value - record.class_min) / (Slots() * record.class_width) + 1 / Slots()) * scale_width_ +
           axis_x_;
  }

  // The x of a value, `margin` pixels inside the frame at least, so that data outside the classes and
  // the marks drawn around them stay whole on the picture.
  int ValueX(double value, const GraphRecord& record, int margin = 0) const {
    const int right = std::max(frame_.left + frame_.width - 1 - margin, frame_.left + margin);
    return std::clamp(FrameX(MarkerOffset(value, record)), frame_.left + margin, right);
  }

 private:
  // The x `offset` pixels right of the frame's left edge, and the y `offset` pixels below its top,
  // held inside the frame.
  int FrameX(double offset) const {
    return HeldInside(frame_.left + std::trunc(offset), frame_.left, frame_.width);
  }
  int FrameY(double offset) const {
    return HeldInside(frame_.top + std::trunc(offset), frame_.top, frame_.height);
  }

  // The classes and the slot before them, as a double that no class count overflows.
  double Slots() const { return static_cast<double>(classes_) + 1; }

  // `position` truncated and held within start … start + length; not a number gives `start`.
  static int HeldInside(double position, int start, int length) {
    return static_cast<int>(
        std::clamp<std::int64_t>(TruncateToInt(position), start, std::int64_t{start} + length));
  }

  GraphRect frame_;
  double text_scale_;
  std::int32_t classes_;
  double axis_x_;
  double scale_width_;
  double axis_y_;
  int top_percent_;
  int plot_percent_;
};

// Class counts from 1 to kMaxClassCount.
bool HasClassScale(const GraphRecord& record);

// The white frame with a black outline, leaving pen solid black and the axis font.
void DrawFrame(Canvas& canvas, const Layout& layout);

// The font of the axis texts, and of the captions, at the layout's text scale.
void UseAxisFont(Canvas& canvas, const Layout& layout);
void UseCaptionFont(Canvas& canvas, const Layout& layout);

// The class boundary values centred on their boundaries, thinned evenly so that no two touch, and the
// unit texts at the axis ends (the vertical one only when `with_y_unit`).
void DrawAxisTexts(Canvas& canvas, const Layout& layout, const GraphRecord& record, bool with_y_unit = true);

// The value axis of a box plot or a dot plot: a line at ValueAxisY with a short tick at every labelled
// class boundary.
void DrawValueAxis(Canvas& canvas, const Layout& layout, const GraphRecord& record);

// The same line and ticks at height `y`, for a second row of dots.
void DrawNumberLine(Canvas& canvas, const Layout& layout, const GraphRecord& record, int y);

// The frame of a box plot or a dot plot and, with a class scale (HasClassScale), its value axis, the
// boundary labels and the x unit; false without a class scale.
bool DrawValueScale(Canvas& canvas, const Layout& layout, const GraphRecord& record);

// Dotted red and blue lines at the mean and the median, from the frequency axis up, with their
// captions; leaves a solid pen and no pen or font colour.
void DrawMarkers(Canvas& canvas, const Layout& layout, const GraphRecord& record);

// The marker lines alone, from `bottom` up to `top`, leaving the pen dotted.
void DrawMarkerLines(Canvas& canvas, const Layout& layout, const GraphRecord& record, int bottom, int top);

// The captions "平均値" and "中央値" at the top of the frame over their lines, in their lines' colours;
// leaves a solid pen and no pen or font colour.
void DrawMarkerCaptions(Canvas& canvas, const Layout& layout, const GraphRecord& record);

// The box plot of the record in the band: whiskers from the minimum to the maximum, a box from the first
// to the third quartile filled with the style's fill, a line at the median, all in the style's line
// colour and, with show_markers, a red "+" at the mean.
void DrawBoxInBand(Canvas& canvas, const Layout& layout, const GraphRecord& record, BoxBand band,
                   const SeriesStyle& style = kFirstSeries);

// The box plots of a comparison, the first set's in the first band and the compared set's in the second.
void DrawComparedBoxes(Canvas& canvas, const Layout& layout, const GraphRecord& record,
                       std::span<const BoxBand, 2> bands);

// A point of a series centred on (x, y), `radius` pixels from its centre to its edge: a disc or a
// square, outlined in the line colour and filled with the fill colour.
void DrawPoint(Canvas& canvas, const SeriesStyle& style, int x, int y, int radius);

// One line at the top right of the frame naming the two sets of a comparison, each after a short line
// with its point.
void DrawLegend(Canvas& canvas, const Layout& layout, const ComparedGraph& compared);

// The designed points of the axis texts, and of the captions: the markers', the legend's, the names
// of a comparison's rows and the notes in a plot.
inline constexpr int kAxisFontSize = 9;
inline constexpr int kCaptionFontSize = 7;

// A caption in the small font with its top-left corner at (x, y).
void DrawCaption(Canvas& canvas, const Layout& layout, int x, int y, const std::string& text);

}  // namespace varnoka
