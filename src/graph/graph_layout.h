#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "graph/kihongraph.h"

namespace varnoka {

// Truncation toward zero, held within the int range so that absurd values still give coordinates.
inline int Trunc(double value) {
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
inline constexpr SeriesStyle kFirstSeries{clBlack, clSkyBlue, PointShape::kDisc};
inline constexpr SeriesStyle kComparedSeries{clDarkOrange, clLightOrange, PointShape::kSquare};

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

// Positions of one drawing, all fixed fractions of the frame. The frequency axis lies at 90 % of the
// height, and the value axis with it; when a box plot shares the frame the frequency axis rises to
// 64 % and the value axis stays at 90 % under the box plot. The plot reaches up to 10 % of the height,
// or to 16 % under the legend of a comparison, which takes the top line.
class Layout {
 public:
  Layout(const GraphRect& frame, std::int32_t classes, bool over_box_plot = false, bool under_legend = false)
      : frame_(frame),
        classes_(classes),
        axis_x_(Percent(15, frame.Width)),
        scale_width_(Percent(65, frame.Width)),
        axis_y_(Percent(over_box_plot ? 64 : 90, frame.Height)),
        top_percent_(under_legend ? 16 : 10),
        plot_percent_((over_box_plot ? 64 : 90) - top_percent_) {}

  int X(double offset) const { return Trunc(frame_.Left + std::trunc(offset)); }
  int Y(double offset) const { return Trunc(frame_.Top + std::trunc(offset)); }
  int XAt(int percent) const { return X(Percent(percent, frame_.Width)); }
  int YAt(int percent) const { return Y(Percent(percent, frame_.Height)); }

  int AxisX() const { return X(axis_x_); }
  int AxisY() const { return Y(axis_y_); }
  int ValueAxisY() const { return YAt(90); }
  // The top of the plot, where the vertical axis and the marker lines end.
  int PlotTopY() const { return YAt(top_percent_); }
  // The y `percent` of the frame's height above the top of the plot, for the texts over it.
  int YAbovePlot(int percent) const { return YAt(top_percent_ - percent); }
  // The height from the frequency axis to the top of the plot.
  double PlotHeight() const { return static_cast<double>(frame_.Height) * plot_percent_ / 100; }

  // Slot position p: the axis at 0, class i from i to i + 1.
  int SlotX(double position) const { return X(scale_width_ * position / (classes_ + 1) + axis_x_); }

  // The height of `value` on a scale whose top end of the vertical axis is `top`.
  int HeightY(double value, double top) const {
    return Y(axis_y_ - value / top * frame_.Height * plot_percent_ / 100);
  }

  // Where a value falls on the class boundary scale, before truncation.
  double MarkerOffset(double value, const GraphRecord& para) const {
    return ((value - para.class_min) / ((classes_ + 1) * para.class_width) + 1.0 / (classes_ + 1)) *
               scale_width_ +
           axis_x_;
  }

  // The x of a value, held inside the frame so that data outside the classes stay on the picture.
  int ValueX(double value, const GraphRecord& para) const {
    return std::clamp(X(MarkerOffset(value, para)), frame_.Left, frame_.Left + std::max(frame_.Width - 1, 0));
  }

 private:
  GraphRect frame_;
  std::int32_t classes_;
  double axis_x_;
  double scale_width_;
  double axis_y_;
  int top_percent_;
  int plot_percent_;
};

// Class counts from 1 to kMaxGraphClasses.
bool HasClassScale(const GraphRecord& para);

// The white frame with a black outline, leaving pen solid black and the axis font.
void DrawFrame(Canvas& canvas, const GraphRect& frame);

// The class boundary values centred on their boundaries, thinned evenly so that no two touch, and the
// unit texts at the axis ends (the vertical one only when `with_y_unit`).
void DrawAxisTexts(Canvas& canvas, const Layout& layout, const GraphRecord& para, bool with_y_unit = true);

// The value axis of a box plot or a dot plot: a line at ValueAxisY with a short tick at every labelled
// class boundary.
void DrawValueAxis(Canvas& canvas, const Layout& layout, const GraphRecord& para);

// The same line and ticks at height `y`, for a second row of dots.
void DrawNumberLine(Canvas& canvas, const Layout& layout, const GraphRecord& para, int y);

// The frame of a box plot or a dot plot and, with a class scale (HasClassScale), its value axis, the
// boundary labels and the x unit; false without a class scale.
bool DrawValueScale(Canvas& canvas, const Layout& layout, const GraphRect& frame, const GraphRecord& para);

// Dotted red and blue lines at the mean and the median, from the frequency axis up, with their
// captions; leaves a solid pen and no pen or font colour.
void DrawMarkers(Canvas& canvas, const Layout& layout, const GraphRecord& para);

// The marker lines alone, from `bottom` up to `top`, leaving the pen dotted.
void DrawMarkerLines(Canvas& canvas, const Layout& layout, const GraphRecord& para, int bottom, int top);

// The captions "平均値" and "中央値" at the top of the frame over their lines, in their lines' colours;
// leaves a solid pen and no pen or font colour.
void DrawMarkerCaptions(Canvas& canvas, const Layout& layout, const GraphRecord& para);

// The box plot of the record in the band: whiskers from the minimum to the maximum, a box from the first
// to the third quartile filled with the style's fill, a line at the median, all in the style's line
// colour and, with ShowMarkers, a red "+" at the mean.
void DrawBoxInBand(Canvas& canvas, const Layout& layout, const GraphRecord& para, BoxBand band,
                   const SeriesStyle& style = kFirstSeries);

// The box plots of a comparison, the first set's in the first band and the compared set's in the second.
void DrawComparedBoxes(Canvas& canvas, const Layout& layout, const GraphRecord& para,
                       std::span<const BoxBand, 2> bands);

// A point of a series centred on (x, y), `radius` pixels from its centre to its edge: a disc or a
// square, outlined in the line colour and filled with the fill colour.
void DrawPoint(Canvas& canvas, const SeriesStyle& style, int x, int y, int radius);

// One line at the top right of the frame naming the two sets of a comparison, each after a short line
// with its point.
void DrawLegend(Canvas& canvas, const Layout& layout, const ComparedGraph& compared);

// The points of the captions: the markers', the legend's and the names of a comparison's rows.
inline constexpr int kCaptionFontSize = 7;

// A caption in the small font with its top-left corner at (x, y).
void DrawCaption(Canvas& canvas, int x, int y, const std::string& text);

}  // namespace varnoka
