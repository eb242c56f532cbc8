#include "core/graph/graph_renderers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <set>

#include "core/graph/box_plot.h"
#include "core/graph/dot_plot.h"
#include "core/graph/graph_params.h"
#include "core/text/errors.h"
#include "core/stats/data_values.h"
#include "support/recording_canvas.h"

namespace varnoka {
namespace {

using Renderer = void (*)(Canvas&, const GraphRecord&, const GraphRect&, const ClassFrequencies&);
struct NamedRenderer {
  const char* name;
  Renderer draw;
};
const NamedRenderer kRenderers[] = {{"histogram", DrawHistogram}, {"polygon", DrawFrequencyPolygon}};

const GraphRect kPanel{0, 0, 289, 225};
// Texts are 6 pixels wide per character and 12 high: a tick label "5" ends at 43 − 12 and
// starts 6 above its tick.
constexpr int kCharWidth = 6;
constexpr int kTextHeight = 12;

// Five classes from 1 with width 2, two values each, mean and median 5.5.
GraphRecord FiveEqualClasses() {
  return {.class_min = 1,
          .class_width = 2,
          .class_count = 5,
          .tick_step = 5,
          .y_unit = "人",
          .x_unit = "cm",
          .mean = 5.5,
          .median = 5.5,
          .show_markers = true};
}
const ClassFrequencies kFiveEqualCounts{0, 2, 2, 2, 2, 2};

// Three classes from 0 with width 5: frequencies 4, 5, 1.
GraphRecord ThreeClasses() {
  return {.class_min = 0, .class_width = 5, .class_count = 3, .tick_step = 5, .y_unit = "", .x_unit = ""};
}
const ClassFrequencies kThreeCounts{0, 4, 5, 1};

struct Drawing {
  RecordingCanvas canvas{kCharWidth, kTextHeight};

  Drawing(Renderer draw, const GraphRecord& record, const ClassFrequencies& counts) {
    draw(canvas, record, kPanel, counts);
  }

  // The operations drawn with the given brush colour, or with any other.
  std::vector<CanvasOperation> WithBrush(Color color, bool same = true) const {
    std::vector<CanvasOperation> selected;
    for (const CanvasOperation& operation : canvas.Log())
      if ((operation.brush.color == color) == same) selected.push_back(operation);
    return selected;
  }
};

std::vector<std::string> ShapesOf(const std::vector<CanvasOperation>& operations) {
  std::vector<std::string> shapes;
  for (const CanvasOperation& operation : operations) shapes.push_back(operation.Shape());
  return shapes;
}

const std::vector<std::string> kFrameAndAxes{"DrawRect 0 0 289 225", "DrawLine 43 22 43 202",
                                             "DrawLine 43 202 260 202"};

std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(DrawHistogramTest, WorkedExamplesCoordinateForCoordinate) {
  struct Example {
    GraphRecord record;
    ClassFrequencies counts;
    std::vector<std::string> shapes;
  };
  const Example examples[] = {
      {FiveEqualClasses(), kFiveEqualCounts,
       Join(kFrameAndAxes,
            {"DrawText 71 209 1",        "DrawText 102 209 3",       "DrawText 134 209 5",
             "DrawText 165 209 7",       "DrawText 196 209 9",       "DrawText 225 209 11",
             "DrawText 257 207 (cm)",    "DrawText 31 9 (人)",       "DrawText 31 196 0",
             "DrawLine 43 73 260 73",    "DrawText 31 67 5",         "FillRect 74 151 105 202",
             "DrawRect 74 151 105 202",  "FillRect 105 151 137 202", "DrawRect 105 151 137 202",
             "FillRect 137 151 168 202", "DrawRect 137 151 168 202", "FillRect 168 151 199 202",
             "DrawRect 168 151 199 202", "FillRect 199 151 231 202", "DrawRect 199 151 231 202",
             "DrawLine 145 202 145 22",  "DrawLine 145 202 145 22",  "DrawText 136 4 平均値",
             "DrawText 136 15 中央値"})},
      {ThreeClasses(), kThreeCounts,
       Join(kFrameAndAxes,
            {"DrawText 87 209 0", "DrawText 134 209 5", "DrawText 178 209 10", "DrawText 225 209 15",
             "DrawText 31 196 0", "DrawLine 43 127 260 127", "DrawText 31 121 5", "DrawLine 43 52 260 52",
             "DrawText 25 46 10", "FillRect 90 142 137 202", "DrawRect 90 142 137 202",
             "FillRect 137 127 184 202", "DrawRect 137 127 184 202", "FillRect 184 187 231 202",
             "DrawRect 184 187 231 202"})},
  };
  for (const Example& example : examples) {
    const Drawing drawing(DrawHistogram, example.record, example.counts);
    EXPECT_EQ(drawing.canvas.Shapes(), example.shapes);
  }
}

// Boundary labels are centred on their boundaries; where they would come closer than a space, only
// every 2nd, 5th, 10th, 20th, 50th … boundary is labelled, from the first, in both kinds of graph.
TEST(DrawGraphTest, ClassLabelsAreThinnedEvenlySoThatNoneTouch) {
  struct Case {
    const char* name;
    double class_min, class_width;
    std::int32_t classes;
    int frame_width;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"heights by 5", 130, 5, 7, 289, {"130", "140", "150", "160"}},
      {"heights by 5, twice as wide",
       130,
       5,
       7,
       578,
       {"130", "135", "140", "145", "150", "155", "160", "165"}},
      {"decimal bounds", 133.1, 5, 6, 289, {"133.1", "143.1", "153.1", "163.1"}},
      {"decimal bounds, twice as wide",
       133.1,
       5,
       6,
       578,
       {"133.1", "138.1", "143.1", "148.1", "153.1", "158.1", "163.1"}},
      {"200 classes", 0, 1, 200, 289, {"0", "50", "100", "150", "200"}},
      {"200 classes, wide", 0, 1, 200, 1200, {"0",   "10",  "20",  "30",  "40",  "50",  "60",
                                              "70",  "80",  "90",  "100", "110", "120", "130",
                                              "140", "150", "160", "170", "180", "190", "200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GraphRecord record = ThreeClasses();
    record.class_min = c.class_min;
    record.class_width = c.class_width;
    record.class_count = c.classes;
    const ClassFrequencies counts(c.classes + 1, 1);
    const GraphRect frame{0, 0, c.frame_width, 225};
    std::vector<std::vector<CanvasOperation>> drawn_by_kind;
    for (const NamedRenderer& renderer : kRenderers) {
      RecordingCanvas canvas(kCharWidth, kTextHeight);
      renderer.draw(canvas, record, frame, counts);
      std::vector<CanvasOperation> labels;
      for (const CanvasOperation& operation : canvas.Log())
        if (operation.name == "DrawText" && operation.y1 == 209) labels.push_back(operation);
      drawn_by_kind.push_back(labels);
    }
    EXPECT_EQ(ShapesOf(drawn_by_kind[0]), ShapesOf(drawn_by_kind[1]));
    std::vector<std::string> texts;
    for (const CanvasOperation& label : drawn_by_kind[0]) texts.push_back(label.text);
    EXPECT_EQ(texts, c.labels);
    for (std::size_t i = 1; i < drawn_by_kind[0].size(); ++i) {
      const CanvasOperation& before = drawn_by_kind[0][i - 1];
      EXPECT_GE(drawn_by_kind[0][i].x1 - (before.x1 + kCharWidth * static_cast<int>(before.text.size())),
                kCharWidth);
    }
  }
}

TEST(DrawHistogramTest, EachPartIsDrawnInItsColours) {
  const Drawing drawing(DrawHistogram, FiveEqualClasses(), kFiveEqualCounts);
  const std::pair<std::size_t, std::string> states[] = {
      {0, "pen solid 000000, brush solid FFFFFF, font 9 000000"},   // frame
      {2, "pen solid 000000, brush solid FFFFFF, font 9 000000"},   // axis
      {3, "pen solid 000000, brush solid FFFFFF, font 9 000000"},   // class label
      {12, "pen dot A0A0A4, brush solid FFFFFF, font 9 000000"},    // grid line
      {14, "pen solid A0A0A4, brush solid A6CAF0, font 9 000000"},  // fill of the first bar
      {15, "pen solid 000000, brush solid A6CAF0, font 9 000000"},  // its outline
      {24, "pen dot FF0000, brush solid FFFFFF, font 9 000000"},    // mean line
      {25, "pen dot 0000FF, brush solid FFFFFF, font 9 000000"},    // median line
      {26, "pen dot 0000FF, brush solid FFFFFF, font 7 FF0000"},    // mean caption
      {27, "pen dot 0000FF, brush solid FFFFFF, font 7 0000FF"},    // median caption
  };
  ASSERT_EQ(drawing.canvas.Log().size(), 28u);
  for (const auto& [index, state] : states) EXPECT_EQ(drawing.canvas.Log()[index].State(), state) << index;
}

TEST(DrawFrequencyPolygonTest, VerticesAndDiscs) {
  struct Example {
    GraphRecord record;
    ClassFrequencies counts;
    std::vector<std::pair<int, int>> vertices;
  };
  GraphRecord one_class = ThreeClasses();
  one_class.class_width = 10;
  one_class.class_count = 1;
  GraphRecord all_zero = ThreeClasses();
  all_zero.tick_step = 1;
  const Example examples[] = {
      {FiveEqualClasses(),
       kFiveEqualCounts,
       {{59, 202}, {90, 151}, {121, 151}, {152, 151}, {184, 151}, {215, 151}, {246, 202}}},
      {ThreeClasses(), kThreeCounts, {{66, 202}, {113, 142}, {160, 127}, {207, 187}, {254, 202}}},
      {one_class, {0, 3}, {{90, 202}, {184, 125}, {278, 202}}},
      {all_zero, {0, 0, 0, 0}, {{66, 202}, {113, 202}, {160, 202}, {207, 202}, {254, 202}}},
  };
  for (const Example& example : examples) {
    std::vector<std::string> expected;
    for (std::size_t i = 1; i < example.vertices.size(); ++i) {
      const auto [x1, y1] = example.vertices[i - 1];
      const auto [x2, y2] = example.vertices[i];
      expected.push_back("DrawLine " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                         std::to_string(x2) + " " + std::to_string(y2));
    }
    for (const auto& [x, y] : example.vertices)  // radius: the width of a space
      expected.push_back("DrawEllipse " + std::to_string(x - 6) + " " + std::to_string(y - 6) + " " +
                         std::to_string(x + 6) + " " + std::to_string(y + 6));
    const Drawing drawing(DrawFrequencyPolygon, example.record, example.counts);
    const std::vector<CanvasOperation> polygon = drawing.WithBrush(kSkyBlue);
    EXPECT_EQ(ShapesOf(polygon), expected);
    for (const CanvasOperation& operation : polygon) {
      EXPECT_EQ(operation.pen.color, kBlack);
      EXPECT_EQ(operation.pen.style, PenStyle::kSolidLine);
    }
  }
}

TEST(DrawFrequencyPolygonTest, DrawsEverythingButTheBarsLikeTheHistogram) {
  for (const auto& [record, counts] :
       {std::pair{FiveEqualClasses(), kFiveEqualCounts}, {ThreeClasses(), kThreeCounts}}) {
    const Drawing histogram(DrawHistogram, record, counts);
    const Drawing polygon(DrawFrequencyPolygon, record, counts);
    EXPECT_EQ(ShapesOf(polygon.WithBrush(kSkyBlue, false)), ShapesOf(histogram.WithBrush(kSkyBlue, false)));
  }
}

TEST(DrawGraphTest, AllZeroFrequenciesGiveTwoTicksAndFlatBars) {
  GraphRecord record = ThreeClasses();
  record.tick_step = 1;
  const Drawing drawing(DrawHistogram, record, {0, 0, 0, 0});
  std::vector<std::string> ticks, bar_tops;
  for (const CanvasOperation& operation : drawing.canvas.Log()) {
    if (operation.name == "DrawText" && operation.x1 < 43) ticks.push_back(operation.Shape());
    if (operation.name == "FillRect") bar_tops.push_back(std::to_string(operation.y1));
  }
  EXPECT_EQ(ticks, (std::vector<std::string>{"DrawText 31 196 0", "DrawText 31 136 1"}));
  EXPECT_EQ(bar_tops, (std::vector<std::string>{"202", "202", "202"}));
}

TEST(DrawGraphTest, CanvasStateLeftBehindWithAndWithoutMarkers) {
  for (const NamedRenderer& renderer : kRenderers) {
    for (const bool markers : {false, true}) {
      SCOPED_TRACE(std::string(renderer.name) + (markers ? " with markers" : " without markers"));
      GraphRecord record = FiveEqualClasses();
      record.show_markers = markers;
      RecordingCanvas canvas(kCharWidth, kTextHeight);
      canvas.font.color = kMediumGray;
      canvas.brush.style = BrushStyle::kNoBrush;
      renderer.draw(canvas, record, kPanel, kFiveEqualCounts);

      EXPECT_EQ(canvas.Log()[3].font.color, kMediumGray);  // axis texts in the colour found
      int marker_lines = 0;
      for (const CanvasOperation& operation : canvas.Log())
        marker_lines +=
            operation.name == "DrawLine" && (operation.pen.color == kRed || operation.pen.color == kBlue);
      EXPECT_EQ(marker_lines, markers ? 2 : 0);
      EXPECT_EQ(canvas.brush.color, kWhite);
      EXPECT_EQ(canvas.brush.style, BrushStyle::kSolidPattern);
      EXPECT_EQ(canvas.pen.style, PenStyle::kSolidLine);
      EXPECT_EQ(canvas.pen.color, markers ? kNoColor : kBlack);
      EXPECT_EQ(canvas.font.size, markers ? 7 : 9);
      EXPECT_EQ(canvas.font.color, markers ? kNoColor : kMediumGray);
    }
  }
}

TEST(DrawGraphTest, TickStepBelowOneFailsAfterTheFrameAxesLabelsAndUnits) {
  for (const NamedRenderer& renderer : kRenderers) {
    for (const std::int32_t tick_step : {0, -2, std::numeric_limits<std::int32_t>::min()}) {
      SCOPED_TRACE(std::string(renderer.name) + " " + std::to_string(tick_step));
      GraphRecord record = FiveEqualClasses();
      record.tick_step = tick_step;
      RecordingCanvas canvas(kCharWidth, kTextHeight);
      try {
        renderer.draw(canvas, record, kPanel, kFiveEqualCounts);
        ADD_FAILURE() << "no error";
      } catch (const InputError& error) {
        EXPECT_STREQ(error.what(), kTickStepMessage);
      }
      const std::vector<std::string> shapes = canvas.Shapes();
      ASSERT_EQ(shapes.size(), 11u);
      EXPECT_EQ(shapes.back(), "DrawText 31 9 (人)");
    }
  }
}

TEST(DrawGraphTest, WithoutClassesOrFrequenciesOnlyTheFrameAndAxes) {
  struct Case {
    std::int32_t classes;
    ClassFrequencies counts;
  };
  const Case cases[] = {{0, {0}}, {-1, {}},
                        {-5, {}}, {5, {0, 2, 2}},
                        {1, {}},  {kMaxClassCount + 1, ClassFrequencies(kMaxClassCount + 2, 1)}};
  for (const NamedRenderer& renderer : kRenderers) {
    for (const Case& invalid : cases) {
      SCOPED_TRACE(std::string(renderer.name) + " " + std::to_string(invalid.classes));
      GraphRecord record = FiveEqualClasses();
      record.class_count = invalid.classes;
      RecordingCanvas canvas(kCharWidth, kTextHeight);
      renderer.draw(canvas, record, kPanel, invalid.counts);
      EXPECT_EQ(canvas.Shapes(), kFrameAndAxes);
    }
  }
}

TEST(DrawGraphTest, MeanBelowTheFirstClassStandsLeftOfTheAxis) {
  GraphRecord record = FiveEqualClasses();
  record.mean = -2;  // q = ((−3) / 12 + 1/6) · 187.85 + 43.35
  const Drawing drawing(DrawHistogram, record, kFiveEqualCounts);
  EXPECT_EQ(drawing.canvas.Log()[24].Shape(), "DrawLine 27 202 27 22");
}

// A tick step too small for the frequencies labels every 2nd, 5th, 10th, 20th, 50th … tick, the least
// that keeps the labels (12 pixels high) apart; the plot is 180 pixels high.
TEST(DrawGraphTest, DenseTicksAreThinnedToMultiplesOfTheStep) {
  struct Case {
    ClassFrequencies counts;
    std::int32_t tick_step;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {{0, 4, 5, 1}, 5, {"0", "5", "10"}},                                                 // 75 pixels a tick
      {{0, 10, 5, 1}, 1, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},  // 13.8
      {{0, 40, 20, 10}, 1, {"0", "5", "10", "15", "20", "25", "30", "35", "40"}},          // 4.2: every 5th
      {{0, 1000000, 5, 1},
       1,
       {"0", "100000", "200000", "300000", "400000", "500000", "600000", "700000", "800000", "900000",
        "1000000"}},
  };
  for (const Case& c : cases) {
    GraphRecord record = ThreeClasses();
    record.tick_step = c.tick_step;
    const Drawing drawing(DrawHistogram, record, c.counts);
    std::vector<std::string> labels;
    std::vector<int> tops;
    for (const CanvasOperation& operation : drawing.canvas.Log())
      if (operation.name == "DrawText" && operation.x1 < 43) {
        labels.push_back(operation.text);
        tops.push_back(operation.y1);
      }
    EXPECT_EQ(labels, c.labels) << c.counts[1];
    for (std::size_t i = 1; i < tops.size(); ++i)
      EXPECT_GE(tops[i - 1] - tops[i], kTextHeight) << c.counts[1];
  }
}

// The record of a lesson of `values` as the window builds it, with classes from 0 of width 2.
GraphRecord RecordOfValues(const std::vector<double>& values, GraphKind kind, bool markers = false) {
  auto data = std::make_shared<LoadedData>();
  data->values = values;
  const DataValues lesson(data);
  const GraphInputs inputs{.classes = {"0", "2", std::to_string(values.size())},
                           .tick_step = 5,
                           .show_markers = markers,
                           .kind = kind};
  return MakeGraphRecord(inputs, lesson);
}

std::vector<double> OneTo(int last) {
  std::vector<double> values(last);
  std::iota(values.begin(), values.end(), 1);
  return values;
}

// The operations drawn after the last class label (the value axis and the plot over it).
std::vector<std::string> ShapesAfterLabels(const RecordingCanvas& canvas) {
  std::vector<std::string> shapes;
  for (const CanvasOperation& operation : canvas.Log()) {
    if (operation.name == "DrawText" && operation.y1 == 209) shapes.clear();
    shapes.push_back(operation.Shape());
  }
  return shapes;
}

// Values v sit at x = trunc(((v − 0) / ((classes + 1) · 2) + 1 / (classes + 1)) · 187.85 + 43.35):
// 1 … 9 has 5 classes (x 90, 113, 152, 192, 215 for 1, Q1 2.5, median 5, Q3 7.5, 9), 1 … 10 has 6
// (x 83, 110, 143, 177, 204 for 1, 3, 5.5, 8, 10). The box spans y 78 … 146 (35 % … 65 %), the
// whiskers run at 112; the value axis lies at 202 with ticks down to 207 at the labelled boundaries.
TEST(DrawBoxPlotTest, WhiskersBoxAndMedianOfOneToNineAndOneToTen) {
  struct Example {
    int last;
    std::vector<std::string> plot;
  };
  const Example examples[] = {
      {9,
       {"DrawLine 90 112 113 112", "DrawLine 192 112 215 112", "DrawRect 113 78 193 147",
        "DrawLine 152 78 152 147", "DrawLine 146 112 159 112", "DrawLine 152 106 152 119"}},
      {10,
       {"DrawLine 83 112 110 112", "DrawLine 177 112 204 112", "DrawRect 110 78 178 147",
        "DrawLine 143 78 143 147", "DrawLine 137 112 150 112", "DrawLine 143 106 143 119"}},
  };
  for (const Example& example : examples) {
    SCOPED_TRACE(example.last);
    RecordingCanvas canvas(kCharWidth, kTextHeight);
    DrawBoxPlot(canvas, RecordOfValues(OneTo(example.last), kBoxPlot, true), kPanel, {});
    const std::vector<std::string> shapes = ShapesAfterLabels(canvas);
    ASSERT_GE(shapes.size(), example.plot.size());
    EXPECT_EQ(std::vector(shapes.end() - 6, shapes.end()), example.plot);
    EXPECT_EQ(shapes[1], "DrawLine 43 202 260 202");
    EXPECT_EQ(canvas.Log().back().pen.color, kRed);  // the mean's "+"
  }
}

// The box plot under a histogram keeps the histogram's labels and the box plot's x positions; the
// frequency axis rises to 64 % (y 144) and the box lies between 69 % and 85 % (y 155 … 191).
TEST(DrawBoxPlotTest, UnderTheHistogramOnTheSameValueScale) {
  GraphRecord record = RecordOfValues(OneTo(10), kHistogram);
  const ClassFrequencies counts{0, 1, 2, 2, 2, 2, 1};
  RecordingCanvas alone(kCharWidth, kTextHeight);
  DrawHistogram(alone, record, kPanel, counts);
  record.show_boxplot = true;
  RecordingCanvas shared(kCharWidth, kTextHeight);
  DrawHistogram(shared, record, kPanel, counts);

  std::vector<std::string> labels_alone, labels_shared, bar_bottoms;
  for (const CanvasOperation& operation : alone.Log())
    if (operation.name == "DrawText" && operation.y1 == 209) labels_alone.push_back(operation.Shape());
  for (const CanvasOperation& operation : shared.Log()) {
    if (operation.name == "DrawText" && operation.y1 == 209) labels_shared.push_back(operation.Shape());
    if (operation.name == "FillRect") bar_bottoms.push_back(std::to_string(operation.y2));
  }
  EXPECT_EQ(labels_shared, labels_alone);
  EXPECT_EQ(bar_bottoms, std::vector<std::string>(6, "144"));
  const std::vector<std::string> shapes = shared.Shapes();
  const std::vector<std::string> box(shapes.end() - 4, shapes.end());
  EXPECT_EQ(box, (std::vector<std::string>{"DrawLine 83 173 110 173", "DrawLine 177 173 204 173",
                                           "DrawRect 110 155 178 192", "DrawLine 143 155 143 192"}));
}

GraphRecord DotPlotRecord(const std::vector<double>& values) { return RecordOfValues(values, kDotPlot); }

std::vector<std::string> EllipsesOf(const RecordingCanvas& canvas) {
  std::vector<std::string> ellipses;
  for (const CanvasOperation& operation : canvas.Log())
    if (operation.name == "DrawEllipse") ellipses.push_back(operation.Shape());
  return ellipses;
}

constexpr char kTooManyDotsFirstLine[] = "データが多すぎてドットプロットをかけません。";

int TooManyDotsNotes(const RecordingCanvas& canvas) {
  return static_cast<int>(
      std::count_if(canvas.Log().begin(), canvas.Log().end(),
                    [](const CanvasOperation& op) { return op.text == kTooManyDotsFirstLine; }));
}

int NoteTop(const RecordingCanvas& canvas) {
  for (const CanvasOperation& operation : canvas.Log())
    if (operation.text == kTooManyDotsFirstLine) return operation.y1;
  return -1;
}

// `count` round dots of one size, no two closer than their diameter, centre to centre.
void ExpectOneCountableDotPerValue(const RecordingCanvas& canvas, std::size_t count) {
  std::vector<CanvasOperation> dots;
  for (const CanvasOperation& operation : canvas.Log())
    if (operation.name == "DrawEllipse") dots.push_back(operation);
  ASSERT_EQ(dots.size(), count);
  for (std::size_t i = 0; i < dots.size(); ++i) {
    const int diameter = dots[i].x2 - dots[i].x1;
    ASSERT_EQ(dots[i].y2 - dots[i].y1, diameter);
    ASSERT_EQ(diameter, dots[0].x2 - dots[0].x1);
    for (std::size_t j = 0; j < i; ++j) {
      const double dx = dots[i].x1 - dots[j].x1;
      const double dy = dots[i].y1 - dots[j].y1;
      ASSERT_GE(dx * dx + dy * dy, diameter * diameter) << dots[i].Shape() << " / " << dots[j].Shape();
    }
  }
}

// 1, 3, 3, 3, 5 in three classes: x = trunc((v / 8 + 1/4) · 187.85 + 43.35) = 113, 160, 207. Dots are
// two spaces (12 pixels) wide and stack up from the axis at 202 by 12 pixels.
TEST(DrawDotPlotTest, EqualValuesStackOverTheirValue) {
  RecordingCanvas canvas(kCharWidth, kTextHeight);
  DrawDotPlot(canvas, DotPlotRecord({3, 5, 3, 1, 3}), kPanel, {});
  EXPECT_EQ(EllipsesOf(canvas),
            (std::vector<std::string>{"DrawEllipse 107 190 119 202", "DrawEllipse 154 190 166 202",
                                      "DrawEllipse 154 178 166 190", "DrawEllipse 154 166 166 178",
                                      "DrawEllipse 201 190 213 202"}));
}

// With 1 and 5 beside them, in the same three classes: the plot is 180 pixels high, so 30 threes
// stack by 6-pixel dots (half the designed size) up to y 22; 1000 threes cannot be stacked even so, and
// the plot says so in place of the dots.
TEST(DrawDotPlotTest, ATallColumnScalesTheDotsDownToFit) {
  std::vector<double> thirty(30, 3);
  thirty.insert(thirty.end(), {1, 5});
  RecordingCanvas stacked(kCharWidth, kTextHeight);
  DrawDotPlot(stacked, DotPlotRecord(thirty), kPanel, {});
  const std::vector<std::string> dots = EllipsesOf(stacked);
  ASSERT_EQ(dots.size(), 32u);
  EXPECT_EQ(dots[0], "DrawEllipse 110 196 116 202");
  EXPECT_EQ(dots[1], "DrawEllipse 157 196 163 202");
  EXPECT_EQ(dots[30], "DrawEllipse 157 22 163 28");

  std::vector<double> thousand(1000, 3);
  thousand.insert(thousand.end(), {1, 5});
  RecordingCanvas dense(kCharWidth, kTextHeight);
  DrawDotPlot(dense, DotPlotRecord(thousand), kPanel, {});
  EXPECT_TRUE(EllipsesOf(dense).empty());
  EXPECT_EQ(TooManyDotsNotes(dense), 1);
}

// Heights to 0.1 cm, spread evenly from 140.0 … 169.9 and clustered round 155.0.
std::vector<double> HeightsToTenthCm(int count) {
  std::vector<double> heights;
  for (int i = 0; i < count; ++i) {
    const int spread = (i * 37) % 300;
    const int clustered = 1450 + (i * 7) % 100 + (i * 13) % 100 / 2;
    heights.push_back((i % 2 ? 1400 + spread : clustered) / 10.0);
  }
  return heights;
}

// The dot plot's record of values from 140 cm to 170 cm, in seven classes of 5 cm from 139.9.
GraphRecord HeightsRecord(const std::vector<double>& values) {
  GraphRecord record = DotPlotRecord(values);
  record.class_min = 139.9;
  record.class_width = 5;
  record.class_count = 7;
  return record;
}

struct DotCase {
  const char* name;
  std::vector<double> values;
  bool crowded;
};

// Every value is one dot and no two dots overlap, however close the values; a set too large for that
// gets the note and no dot.
TEST(DrawDotPlotTest, DotsNeverOverlapAndTooManyGetTheNote) {
  const DotCase cases[] = {
      {"values a pixel apart", {154.9, 155, 155.02, 155.04, 155.06, 155.1, 155.3}, false},
      {"40 heights", HeightsToTenthCm(40), false},
      {"150 heights", HeightsToTenthCm(150), false},
      {"a million heights", HeightsToTenthCm(1000000), true}};
  for (const DotCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas(kCharWidth, kTextHeight);
    DrawDotPlot(canvas, HeightsRecord(c.values), kPanel, {});
    EXPECT_EQ(TooManyDotsNotes(canvas), c.crowded ? 1 : 0);
    ExpectOneCountableDotPerValue(canvas, c.crowded ? 0 : c.values.size());
  }
}

// In a comparison each row that cannot hold its dots says so; the other keeps its dots.
TEST(DrawDotPlotTest, EachRowOfAComparisonGetsTheNoteWhenItNeedsIt) {
  auto many = std::make_shared<LoadedData>();
  many->values = HeightsToTenthCm(1000000);
  const std::vector<double> few = HeightsToTenthCm(30);
  for (const bool many_first : {false, true}) {
    SCOPED_TRACE(many_first ? "many above" : "many below");
    auto other = std::make_shared<LoadedData>();
    other->values = many_first ? few : many->values;
    GraphRecord record = HeightsRecord(many_first ? many->values : few);
    AddComparison(record, DataValues(other), {}, "a.dat", "b.dat");
    RecordingCanvas canvas(kCharWidth, kTextHeight);
    DrawDotPlot(canvas, record, kPanel, {});
    EXPECT_EQ(TooManyDotsNotes(canvas), 1);
    ExpectOneCountableDotPerValue(canvas, few.size());
    EXPECT_EQ(NoteTop(canvas) < 112, many_first);  // the upper row stands on y 112
  }
}

// Relative frequencies count / N in the table's form, ticks at 1, 2 or 5 × 10^k with 4 to 8 labels.
TEST(DrawRelativeFrequencyPolygonTest, TicksInPercentAndDecimals) {
  struct Case {
    const char* name;
    ClassFrequencies counts;
    std::int32_t data_count;
    RelativeAxisForm form;
    std::vector<std::string> ticks;
    std::string unit;
  };
  const Case cases[] = {
      {"40 %, 50 %, 10 %", {0, 4, 5, 1}, 10, {}, {"0", "10", "20", "30", "40", "50", "60"}, "(%)"},
      {"0.4, 0.5, 0.1",
       {0, 4, 5, 1},
       10,
       {false, 2},
       {"0.00", "0.10", "0.20", "0.30", "0.40", "0.50", "0.60"},
       ""},
      {"three places",
       {0, 4, 5, 1},
       10,
       {false, 3},
       {"0.000", "0.100", "0.200", "0.300", "0.400", "0.500", "0.600"},
       ""},
      {"0.3 % at most",
       {0, 3, 1, 0},
       1000,
       {},
       {"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35"},
       "(%)"},
      {"one class of all",
       {0, 0, 8, 0},
       8,
       {false, 2},
       {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00", "1.20"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GraphRecord record = ThreeClasses();
    record.data_count = c.data_count;
    record.relative_form = c.form;
    record.y_unit = "人";
    RecordingCanvas canvas(kCharWidth, kTextHeight);
    DrawRelativeFrequencyPolygon(canvas, record, kPanel, c.counts);
    std::vector<std::string> ticks;
    std::string unit;
    for (const CanvasOperation& operation : canvas.Log()) {
      if (operation.name != "DrawText" || operation.x1 >= 43) continue;
      (operation.text.starts_with("(") ? unit : ticks.emplace_back()) = operation.text;
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(unit, c.unit);
  }
}

// The relative polygon is the frequency polygon on its own vertical scale: the same x positions.
TEST(DrawRelativeFrequencyPolygonTest, VerticesAtTheRelativeHeights) {
  GraphRecord record = ThreeClasses();
  record.data_count = 10;
  const Drawing drawing(DrawRelativeFrequencyPolygon, record, kThreeCounts);
  // 40 % on a scale whose top is 64 % (ticks to 60, and 0.4 of a step): 202.5 − 40 / 64 · 180 = 90.
  const std::vector<CanvasOperation> polygon = drawing.WithBrush(kSkyBlue);
  ASSERT_FALSE(polygon.empty());
  EXPECT_EQ(polygon[0].Shape(), "DrawLine 66 202 113 90");
}

// `record` compared with `second` (a record over the same classes) of the given frequencies, as a.dat
// against b.dat.
GraphRecord ComparedWith(GraphRecord record, GraphRecord second, ClassFrequencies counts) {
  record.compared = std::make_shared<const ComparedGraph>(ComparedGraph{
      .record = std::move(second), .counts = std::move(counts), .first_name = "a.dat", .name = "b.dat"});
  return record;
}

std::vector<std::string> ShapesDrawnIn(const RecordingCanvas& canvas, Color pen, Color brush) {
  std::vector<std::string> shapes;
  for (const CanvasOperation& operation : canvas.Log())
    if (operation.name != "DrawText" && operation.pen.color == pen && operation.brush.color == brush)
      shapes.push_back(operation.Shape());
  return shapes;
}

std::vector<std::string> TextsAt(const RecordingCanvas& canvas, int y) {
  std::vector<std::string> texts;
  for (const CanvasOperation& operation : canvas.Log())
    if (operation.name == "DrawText" && operation.y1 == y) texts.push_back(operation.Shape());
  return texts;
}

// Sets of 10 (4, 5, 1) and 20 (2, 6, 12) in the three classes at x 113, 160, 207. The legend lowers the
// plot's top to 16 % (74 % of 225 = 166.5 pixels high). Counts: one scale for both, up to 12 (ticks to
// 15, top 17): y = trunc(202.5 − f / 17 · 166.5). Relative: 60 % at most, ticks of 10 to 70, top 74:
// y = trunc(202.5 − p / 74 · 166.5). The second polygon is dark orange with
// light-orange squares. The legend at y 2 ends a space inside the right edge: each set's 24-pixel key
// with its point (radius 4) on the middle, a space, its name, two spaces to the next.
TEST(DrawComparisonTest, TwoPolygonsWithDifferentCountsOnOneScale) {
  GraphRecord first = ThreeClasses();
  first.data_count = 10;
  GraphRecord second = first;
  second.data_count = 20;
  const GraphRecord record = ComparedWith(first, second, {0, 2, 6, 12});
  struct Case {
    Renderer draw;
    std::vector<int> first_heights;
    std::vector<int> second_heights;
  };
  const Case cases[] = {{DrawFrequencyPolygon, {163, 153, 192}, {182, 143, 84}},
                        {DrawRelativeFrequencyPolygon, {112, 90, 180}, {180, 135, 67}}};
  for (const Case& c : cases) {
    const Drawing drawing(c.draw, record, kThreeCounts);
    const std::vector<int> xs{66, 113, 160, 207, 254};
    const auto polygon = [&](const std::vector<int>& heights, int half) {
      std::vector<int> ys{202};
      ys.insert(ys.end(), heights.begin(), heights.end());
      ys.push_back(202);
      std::vector<std::string> shapes;
      for (std::size_t i = 1; i < xs.size(); ++i)
        shapes.push_back("DrawLine " + std::to_string(xs[i - 1]) + " " + std::to_string(ys[i - 1]) + " " +
                         std::to_string(xs[i]) + " " + std::to_string(ys[i]));
      for (std::size_t i = 0; i < xs.size(); ++i)
        shapes.push_back(std::string(half == 6 ? "DrawEllipse " : "DrawRect ") + std::to_string(xs[i] - 6) +
                         " " + std::to_string(ys[i] - 6) + " " + std::to_string(xs[i] + 6) + " " +
                         std::to_string(ys[i] + 6));
      return shapes;
    };
    EXPECT_EQ(ShapesDrawnIn(drawing.canvas, kBlack, kSkyBlue),
              Join(polygon(c.first_heights, 6), {"DrawEllipse 159 4 167 12"}));
    EXPECT_EQ(ShapesDrawnIn(drawing.canvas, kDarkOrange, kLightOrange),
              Join(polygon(c.second_heights, 0), {"DrawRect 231 4 239 12"}));
    EXPECT_EQ(TextsAt(drawing.canvas, 2),
              (std::vector<std::string>{"DrawText 181 2 a.dat", "DrawText 253 2 b.dat"}));
  }
}

// The histogram stays the first set's; the box plot under it shows both sets, the second in orange,
// between 67 % and 76 % and between 79 % and 88 % (y 150 … 171 and 177 … 198), with the legend.
TEST(DrawComparisonTest, HistogramBarsAreTheFirstSetsAndBothBoxesGoUnderThem) {
  GraphRecord first = RecordOfValues(OneTo(10), kHistogram);
  const ClassFrequencies counts{0, 1, 2, 2, 2, 2, 1};
  const GraphRecord alone = ComparedWith(first, first, {0, 9, 9, 9, 9, 9, 9});
  const Drawing without_boxes(DrawHistogram, alone, counts);
  const Drawing plain(DrawHistogram, first, counts);
  EXPECT_EQ(without_boxes.canvas.Shapes(), plain.canvas.Shapes());

  first.show_boxplot = true;
  const Drawing with_boxes(DrawHistogram, ComparedWith(first, first, {}), counts);
  const std::vector<std::string> shapes = with_boxes.canvas.Shapes();
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), "DrawRect 110 150 178 172"), shapes.end());
  const std::vector<std::string> orange = ShapesDrawnIn(with_boxes.canvas, kDarkOrange, kLightOrange);
  EXPECT_EQ(orange, (std::vector<std::string>{"DrawRect 110 177 178 199", "DrawLine 143 177 143 199",
                                              "DrawRect 231 4 239 12"}));
  EXPECT_EQ(TextsAt(with_boxes.canvas, 2).size(), 2u);
}

// 1 … 9 over 1 … 10 in the five classes of 1 … 9: the first box between 22 % and 42 % (y 49 … 94), the
// second between 60 % and 80 % (y 135 … 180) at x = trunc((v / 12 + 1/6) · 187.85 + 43.35): 1, 3, 5.5,
// 8, 10 at 90, 121, 160, 199, 231; each named over its top left.
TEST(DrawComparisonTest, TwoBoxPlotsOneAboveTheOther) {
  auto data = std::make_shared<LoadedData>();
  data->values = OneTo(10);
  GraphRecord record = RecordOfValues(OneTo(9), kBoxPlot);
  AddComparison(record, DataValues(data), {}, "a.dat", "b.dat");
  RecordingCanvas canvas(kCharWidth, kTextHeight);
  DrawBoxPlot(canvas, record, kPanel, {});
  const std::vector<std::string> shapes = ShapesAfterLabels(canvas);
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), "DrawRect 113 49 193 95"), shapes.end());
  EXPECT_EQ(ShapesDrawnIn(canvas, kDarkOrange, kWhite),
            (std::vector<std::string>{"DrawLine 90 157 121 157", "DrawLine 199 157 231 157"}));
  EXPECT_EQ(ShapesDrawnIn(canvas, kDarkOrange, kLightOrange),
            (std::vector<std::string>{"DrawRect 121 135 200 181", "DrawLine 160 135 160 181"}));
  EXPECT_EQ(TextsAt(canvas, 35), std::vector<std::string>{"DrawText 43 35 a.dat"});
  EXPECT_EQ(TextsAt(canvas, 121), std::vector<std::string>{"DrawText 43 121 b.dat"});
}

// 1, 3, 3, 3, 5 over 1, 1, 5 at x 113, 160, 207: the first row stands on a number line at 50 % (y 112),
// the second on the value axis (202), both by the 12-pixel dot; each row named at its top left.
TEST(DrawComparisonTest, TwoDotRows) {
  auto data = std::make_shared<LoadedData>();
  data->values = {1, 1, 5};
  GraphRecord record = DotPlotRecord({3, 5, 3, 1, 3});
  AddComparison(record, DataValues(data), {}, "a.dat", "b.dat");
  RecordingCanvas canvas(kCharWidth, kTextHeight);
  DrawDotPlot(canvas, record, kPanel, {});
  EXPECT_EQ(ShapesDrawnIn(canvas, kBlack, kSkyBlue),
            (std::vector<std::string>{"DrawEllipse 107 100 119 112", "DrawEllipse 154 100 166 112",
                                      "DrawEllipse 154 88 166 100", "DrawEllipse 154 76 166 88",
                                      "DrawEllipse 201 100 213 112"}));
  EXPECT_EQ(ShapesDrawnIn(canvas, kDarkOrange, kLightOrange),
            (std::vector<std::string>{"DrawEllipse 107 190 119 202", "DrawEllipse 107 178 119 190",
                                      "DrawEllipse 201 190 213 202"}));
  const std::vector<std::string> shapes = canvas.Shapes();
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), "DrawLine 43 112 260 112"), shapes.end());
  EXPECT_EQ(TextsAt(canvas, 27), std::vector<std::string>{"DrawText 5 27 a.dat"});
  EXPECT_EQ(TextsAt(canvas, 126), std::vector<std::string>{"DrawText 5 126 b.dat"});
}

TEST(DrawBuiltGraphTest, EveryKindHasANameAndARenderer) {
  for (const GraphKind kind : kGraphKinds) {
    RecordingCanvas canvas(kCharWidth, kTextHeight);
    const BuiltGraph graph{
        .kind = kind, .record = RecordOfValues(OneTo(10), kind), .counts = {0, 1, 2, 2, 2, 2, 1}};
    EXPECT_TRUE(DrawBuiltGraph(canvas, graph, kPanel)) << kind;
    EXPECT_GT(canvas.Log().size(), 10u) << kind;
    EXPECT_FALSE(GraphKindName(kind).empty()) << kind;
  }
  RecordingCanvas canvas(kCharWidth, kTextHeight);
  EXPECT_FALSE(DrawBuiltGraph(canvas, {.kind = static_cast<GraphKind>(kGraphKindCount)}, kPanel));
  EXPECT_EQ(GraphKindName(static_cast<GraphKind>(kGraphKindCount)), "");
}

// Text sizes like a real font's: 7 pixels a character and 12 high at 9 points, growing with the font.
constexpr RecordedTextSize kFontSizedText{.char_width = 7, .text_height = 12, .at_points = 9};

// Every shape inside the frame with both corners, every text whole inside it.
void ExpectInsideFrame(RecordingCanvas& canvas, const GraphRect& frame) {
  const auto inside = [&](int x, int y) {
    return x >= frame.left && x <= frame.left + frame.width && y >= frame.top &&
           y <= frame.top + frame.height;
  };
  for (const CanvasOperation& operation : canvas.Log()) {
    canvas.font = operation.font;
    const bool text = operation.name == "DrawText";
    const int right = text ? operation.x1 + canvas.TextWidth(operation.text) : operation.x2;
    const int bottom = text ? operation.y1 + canvas.TextHeight(operation.text) : operation.y2;
    EXPECT_TRUE(inside(operation.x1, operation.y1) && inside(right, bottom)) << operation.Shape();
  }
}

// Frequencies of hundreds of thousands and more need labels wider than the designed room left of the
// vertical axis: the axis moves right so that every label ends left of it, whole inside the frame.
TEST(DrawGraphTest, FrequencyLabelsOfManyDigitsFitLeftOfTheAxis) {
  struct Case {
    ClassFrequencies counts;
    std::int32_t tick_step;
    std::size_t top_digits;
  };
  const Case cases[] = {
      {{0, 250000, 5, 1}, 1, 6}, {{0, 1000000, 5, 1}, 1, 7}, {{0, 123456789, 5, 1}, 1000, 9}};
  const GraphRect frames[] = {kPanel, {0, 0, 578, 450}, {0, 0, 1400, 900}};
  for (const Case& c : cases) {
    for (const GraphRect& frame : frames) {
      for (const bool with_boxplot : {false, true}) {
        SCOPED_TRACE(std::to_string(c.counts[1]) + " in " + std::to_string(frame.width) +
                     (with_boxplot ? " with the box plot" : ""));
        GraphRecord record = RecordOfValues(OneTo(10), kHistogram, true);
        record.class_count = 3;
        record.tick_step = c.tick_step;
        record.show_boxplot = with_boxplot;
        RecordingCanvas canvas(kFontSizedText);
        DrawHistogram(canvas, record, frame, c.counts);
        ExpectInsideFrame(canvas, frame);
        const int axis_x = canvas.Log()[1].x1;
        std::vector<std::string> labels;
        for (const CanvasOperation& operation : canvas.Log()) {
          if (operation.name != "DrawText" || operation.x1 >= axis_x) continue;
          canvas.font = operation.font;
          EXPECT_LE(operation.x1 + canvas.TextWidth(operation.text + " "), axis_x) << operation.text;
          labels.push_back(operation.text);
        }
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.back().size(), c.top_digits);
      }
    }
  }
}

// Texts grow with the frame, measured at the screen's 96 units per inch: twice the panel's designed
// 289 × 225, or twice that at a printer's 600 dots per inch, doubles the axis texts' 9 points and the
// captions' 7; smaller frames keep them, and no frame makes them more than four times as large.
TEST(DrawGraphTest, TextsGrowWithTheFrame) {
  struct Case {
    GraphRect frame;
    int units_per_inch;
    int axis_points;
    int caption_points;
  };
  const Case cases[] = {{kPanel, 96, 9, 7},
                        {{0, 0, 578, 450}, 96, 18, 14},
                        {{0, 0, 868, 675}, 96, 27, 21},
                        {{0, 0, 200, 150}, 96, 9, 7},
                        {{0, 0, 1400, 900}, 96, 36, 28},
                        {{0, 0, 578, 225}, 96, 9, 7},
                        {{0, 0, 1807, 1407}, 600, 9, 7},
                        {{0, 0, 3612, 2812}, 600, 18, 14}};
  auto second = std::make_shared<LoadedData>();
  second->values = OneTo(9);
  for (const GraphKind kind : {kHistogram, kBoxPlot, kDotPlot}) {
    GraphRecord record = RecordOfValues(OneTo(10), kind, true);
    record.show_boxplot = true;
    AddComparison(record, DataValues(second), {}, "a.dat", "b.dat");
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(kind) + " in " + std::to_string(c.frame.width) + " at " +
                   std::to_string(c.units_per_inch));
      RecordingCanvas canvas(kFontSizedText, c.units_per_inch);
      DrawBuiltGraph(canvas, {.kind = kind, .record = record, .counts = {0, 1, 2, 2, 2, 2, 1}}, c.frame);
      std::set<int> sizes;
      for (const CanvasOperation& operation : canvas.Log())
        if (operation.name == "DrawText") sizes.insert(operation.font.size);
      EXPECT_EQ(sizes, (std::set<int>{c.caption_points, c.axis_points}));
      const bool at_least_the_panel = c.frame.width * 96 >= kDesignedGraphWidth * c.units_per_inch &&
                                      c.frame.height * 96 >= kDesignedGraphHeight * c.units_per_inch;
      if (at_least_the_panel) ExpectInsideFrame(canvas, c.frame);
    }
  }
}

// Absurd records (a mean far beyond the classes, boundaries at the ends of the doubles' range) still
// draw every kind of graph with every coordinate inside the frame.
TEST(DrawGraphTest, AbsurdRecordsDrawInsideTheFrame) {
  using Change = void (*)(GraphRecord&);
  const std::pair<const char*, Change> changes[] = {
      {"mean 1e300", [](GraphRecord& record) { record.mean = 1e300; }},
      {"median -1e300 and mean infinite",
       [](GraphRecord& record) {
         record.median = -1e300;
         record.mean = std::numeric_limits<double>::infinity();
       }},
      {"extremes and quartiles 1e300",
       [](GraphRecord& record) {
         record.data_min = record.first_quartile = record.third_quartile = record.data_max = 1e300;
       }},
      {"first bound -1e300", [](GraphRecord& record) { record.class_min = -1e300; }},
      {"width 1e-300", [](GraphRecord& record) { record.class_width = 1e-300; }},
      {"width 2.56801330498033E307", [](GraphRecord& record) { record.class_width = 2.56801330498033E307; }},
  };
  for (const auto& [name, change] : changes) {
    for (const GraphKind kind : kGraphKinds) {
      SCOPED_TRACE(std::string(name) + ", kind " + std::to_string(kind));
      GraphRecord record = FiveEqualClasses();
      record.data_min = record.first_quartile = 1;
      record.data_max = record.third_quartile = 9;
      record.sorted_values =
          std::make_shared<const std::vector<double>>(std::vector{-1e300, 1.0, 5.0, 9.0, 1e300});
      record.show_boxplot = true;
      change(record);
      RecordingCanvas canvas(kCharWidth, kTextHeight);
      DrawBuiltGraph(canvas, {.kind = kind, .record = record, .counts = kFiveEqualCounts}, kPanel);
      ASSERT_GT(canvas.Log().size(), 10u);
      for (const CanvasOperation& operation : canvas.Log()) {
        const bool text = operation.name == "DrawText";
        EXPECT_TRUE(
            operation.x1 >= 0 && operation.x1 <= 289 && operation.y1 >= 0 && operation.y1 <= 225 &&
            (text || (operation.x2 >= 0 && operation.x2 <= 289 && operation.y2 >= 0 && operation.y2 <= 225)))
            << operation.Shape();
      }
    }
  }
}

// Boundary labels are the table's boundary texts; where the exact boundary has more than 15
// significant digits (a first bound far below the width) it is written rounded to 15, as every number.
TEST(DrawGraphTest, BoundaryLabelsHaveAtMost15SignificantDigits) {
  struct Case {
    double class_min, class_width;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {1,
       2.56801330498033E307,
       {"1", "2.56801330498033E307", "5.13602660996066E307", "7.70403991494099E307"}},
      {-1e300, 1e-300, {"-1E300", "-1E300", "-1E300", "-1E300"}},
      {0.1, 1e-20, {"0.1", "0.1", "0.1", "0.1"}},
      {133.1, 0.5, {"133.1", "133.6", "134.1", "134.6"}},
  };
  const GraphRect wide{0, 0, 5000, 225};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labels[1]);
    GraphRecord record = ThreeClasses();
    record.class_min = c.class_min;
    record.class_width = c.class_width;
    RecordingCanvas canvas(kCharWidth, kTextHeight);
    DrawHistogram(canvas, record, wide, kThreeCounts);
    std::vector<std::string> labels;
    for (const CanvasOperation& operation : canvas.Log())
      if (operation.name == "DrawText" && operation.y1 == 209) labels.push_back(operation.text);
    EXPECT_EQ(labels, c.labels);
  }
}

}  // namespace
}  // namespace varnoka
