#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/stats/class_frequencies.h"

namespace varnoka {

// How the relative frequency polygon writes its vertical axis, as the table writes its relative
// column: in percent, or as decimals with at least `decimal_places` places.
struct RelativeAxisForm {
  bool percent = true;
  std::int32_t decimal_places = 0;
  friend bool operator==(const RelativeAxisForm&, const RelativeAxisForm&) = default;
};

struct ComparedGraph;

// Everything a graph renderer needs besides the canvas, the frame and the class frequencies.
struct GraphRecord {
  double class_min = 0;
  double class_width = 0;
  double data_min = 0;
  double data_max = 0;
  std::int32_t data_count = 0;
  std::int32_t class_count = 0;
  std::int32_t tick_step = 0;
  std::string y_unit{};
  std::string x_unit{};
  double mean = 0;
  double median = 0;
  double first_quartile = 0;
  double third_quartile = 0;
  bool show_markers = false;
  // The box plot under the histogram or a polygon, on the same value scale.
  bool show_boxplot = false;
  RelativeAxisForm relative_form{};
  // The values sorted ascending, for the dot plot only: the lesson's sorted copy, shared with it and
  // with every copy of the graph.
  std::shared_ptr<const std::vector<double>> sorted_values{};
  // A second data set drawn with this one over the same classes; none outside a comparison.
  std::shared_ptr<const ComparedGraph> compared{};
  // The same graph: equal values, the same sorted values and compared set.
  friend bool operator==(const GraphRecord&, const GraphRecord&) = default;
};

// The second data set of a comparison: its record (the first's classes, choices and scale, with the
// second set's count, extremes, representative values and quartiles), its class frequencies, and the
// file names of both sets for the legend and the labels.
struct ComparedGraph {
  GraphRecord record{};
  ClassFrequencies counts{};
  std::string first_name{};
  std::string name{};
};

// The frame of a graph on a canvas, in the canvas's pixels.
struct GraphRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// The graph panel's designed size in pixels at 96 per inch, at which the graph's texts have their
// designed points; larger graphs have larger texts.
inline constexpr std::int32_t kDesignedGraphWidth = 289;
inline constexpr std::int32_t kDesignedGraphHeight = 225;

inline constexpr char kTickStepMessage[] = "「Y軸の刻み幅」には 1 以上の整数を入力してください。";

// Raises InputError with kTickStepMessage for a tick step below 1.
void RequireTickStep(std::int32_t tick_step);

// The histogram of the frequencies inside the frame: white framed panel, axes, class boundary
// labels (centred, thinned so that none touch), unit texts, frequency ticks with a dotted grid, sky-blue bars
// and, with show_markers, the dotted mean and median lines with their captions. Class counts from 1 to
// kMaxClassCount with frequencies for every class are drawn; any other input gets the frame and axes only.
// A tick step below 1 raises InputError (RequireTickStep) after the frame, axes, class labels and
// unit texts. In a comparison the bars are the first set's; the box plot under them shows both sets.
void DrawHistogram(Canvas& canvas, const GraphRecord& record, const GraphRect& frame,
                   const ClassFrequencies& counts);

// The frequency polygon: as the histogram, with a black polyline through the class midpoints,
// closed on the axis half a class before and after the classes, and a sky-blue disc on each vertex
// in place of the bars. In a comparison the compared set's polygon is drawn too, dark orange with
// light-orange squares, on one scale for both, with a legend of the two file names at the top.
void DrawFrequencyPolygon(Canvas& canvas, const GraphRecord& record, const GraphRect& frame,
                          const ClassFrequencies& counts);

// The frequency polygon with the relative frequencies (frequency / data count) on the vertical axis,
// written in the record's RelativeAxisForm: "0", "10", "20" … with the unit "(%)" in percent, "0.00",
// "0.10" … as decimals, at a step of 1, 2 or 5 × 10^k that labels 4 to 8 ticks.
void DrawRelativeFrequencyPolygon(Canvas& canvas, const GraphRecord& record, const GraphRect& frame,
                                  const ClassFrequencies& counts);

// The graph kinds, numbered in the order every front end offers them (the window's radio buttons, the
// browser's numbers).
enum GraphKind : int { kHistogram, kFrequencyPolygon, kRelativeFrequencyPolygon, kBoxPlot, kDotPlot };
inline constexpr GraphKind kGraphKinds[] = {kHistogram, kFrequencyPolygon, kRelativeFrequencyPolygon, kBoxPlot,
                                            kDotPlot};
inline constexpr int kGraphKindCount = static_cast<int>(std::size(kGraphKinds));

// The kind numbered `number`, or nothing for a number that names none.
std::optional<GraphKind> GraphKindNumbered(int number);

// "ヒストグラム", "度数多角形", "相対度数多角形", "箱ひげ図" or "ドットプロット".
std::string GraphKindName(GraphKind kind);

// A graph as built: its kind, record and frequencies, all it takes to draw it again at any size.
struct BuiltGraph {
  GraphKind kind = kHistogram;
  GraphRecord record{};
  ClassFrequencies counts{};
  friend bool operator==(const BuiltGraph&, const BuiltGraph&) = default;
};

// Draws the graph in the frame with the renderer of its kind; false for a kind that is none of them.
bool DrawBuiltGraph(Canvas& canvas, const BuiltGraph& graph, const GraphRect& frame);

}  // namespace varnoka
