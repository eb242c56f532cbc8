/*
 * Draws on an SvgCanvas and compares the SVG text it writes. A table of small drawings pins down
 * the exact elements: end coordinates are exclusive, as on the Qt canvas, and strokes run through
 * pixel centres, hence the halves. Other tests cover the document's head, the measured sizes of
 * texts and the escaping. The last one parses a whole histogram, where drawing and escaping work
 * together.
 */
#include "core/drawing/svg_canvas.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <functional>
#include <sstream>
#include <vector>

#include "core/graph/graph_renderers.h"
#include "core/drawing/text_metrics.h"

namespace varnoka {
namespace {

// The elements drawn after the white background, one a line.
std::vector<std::string> DrawnElements(const SvgCanvas& canvas) {
  std::istringstream lines(canvas.Svg());
  std::vector<std::string> elements;
  bool drawing = false;
  for (std::string line; std::getline(lines, line);) {
    // Tested before the flag is set below, so the background rectangle itself is left out. This
    // relies on the canvas writing one element a line.
    if (drawing && line != "</svg>") elements.push_back(line);
    drawing = drawing || line.starts_with("<rect x=\"0\" y=\"0\"");
  }
  return elements;
}

struct DrawingCase {
  const char* name;
  std::function<void(Canvas&)> draw;
  std::vector<std::string> elements;
};

TEST(SvgCanvasTest, OperationsCoverThePixelsOfTheQtCanvas) {
  const DrawingCase cases[] = {
      {"fill, corners either way round",
       [](Canvas& c) {
         c.brush.SetColor(kSkyBlue);
         c.FillRect(10, 8, 2, 3);
       },
       {R"(<rect x="2" y="3" width="8" height="5" fill="#a6caf0"/>)"}},
      {"rectangle filled, outline through the border pixels' centres",
       [](Canvas& c) {
         c.brush.SetColor(kSkyBlue);
         // The border pixels' centres run from 2.5 to 9.5 and from 3.5 to 7.5, which makes the
         // outline 7 by 4 inside a fill of 8 by 5.
         c.DrawRect(2, 3, 10, 8);
       },
       {R"(<rect x="2" y="3" width="8" height="5" fill="#a6caf0"/>)",
        R"(<rect x="2.5" y="3.5" width="7" height="4" fill="none" stroke="#000000"/>)"}},
      {"rectangle one pixel wide is all outline",
       [](Canvas& c) {
         // With no inside left, the border is written as a fill in the pen's colour.
         c.pen.color = kRed;
         c.DrawRect(5, 3, 6, 8);
       },
       {R"(<rect x="5" y="3" width="1" height="5" fill="#ff0000"/>)"}},
      {"empty rectangle and a line to its start draw nothing",
       [](Canvas& c) {
         c.DrawRect(5, 3, 5, 8);
         c.DrawLine(4, 4, 4, 4);
       },
       {}},
      {"disc",
       [](Canvas& c) {
         c.brush.SetColor(kSkyBlue);
         // Columns 1 to 11 have their outer centres at 1.5 and 11.5: centre 6.5, radius 5.
         c.DrawEllipse(1, 1, 12, 12);
       },
       {R"(<ellipse cx="6.5" cy="6.5" rx="5" ry="5" fill="#a6caf0" stroke="#000000"/>)"}},
      {"lines without their end point, rightwards and leftwards",
       [](Canvas& c) {
         // Going right covers pixels 1 to 9, from x = 1 to 10; coming back covers pixels 10 to 2,
         // from x = 11 to 2.
         const Point there_and_back[]{{1, 1}, {10, 1}, {1, 1}};
         c.DrawPolyline(there_and_back);
       },
       {R"(<line x1="1" y1="1.5" x2="10" y2="1.5" stroke="#000000"/>)",
        R"(<line x1="11" y1="1.5" x2="2" y2="1.5" stroke="#000000"/>)"}},
      {"dotted line, its gaps in the solid brush's colour",
       [](Canvas& c) {
         c.pen = {kBlue, PenStyle::kDotLine};
         c.brush.SetColor(kRed);
         // Upwards the line covers rows 202 to 23, so it runs from 203 to 23. The solid red line
         // comes first, and the blue dashes go over it.
         c.DrawLine(43, 202, 43, 22);
       },
       {R"(<line x1="43.5" y1="203" x2="43.5" y2="23" stroke="#ff0000"/>)",
        R"(<line x1="43.5" y1="203" x2="43.5" y2="23" stroke="#0000ff" stroke-dasharray="1"/>)"}},
      {"dotted slanted line under no brush, a dot every step",
       [](Canvas& c) {
         c.pen.style = PenStyle::kDotLine;
         c.brush.style = BrushStyle::kNoBrush;
         // The line is 5 long and takes 4 steps down, so a dot is 5 / 4 = 1.25. It passes through
         // the first pixel's centre (0.5, 0.5) at 3 across for 4 down, which puts its top at x =
         // 0.5 - 0.375 = 0.125.
         c.DrawLine(0, 0, 3, 4);
       },
       {R"(<line x1="0.125" y1="0" x2="3.125" y2="4" stroke="#000000" stroke-dasharray="1.25"/>)"}},
      {"text on its box, baseline an ascent below the top, escaped",
       [](Canvas& c) {
         // The ascent is 11, giving baselines at 2 + 11 = 13 and 20 + 11 = 31. Only the first text
         // has a box, as the second is drawn without a brush.
         c.font.color = kRed;
         c.DrawText(1, 2, "度数");
         c.brush.style = BrushStyle::kNoBrush;
         c.font.color = kNoColor;
         c.DrawText(1, 20, R"(<a & "b">)");
       },
       {R"(<rect x="1" y="2" width="24" height="13" fill="#ffffff"/>)",
        R"(<text x="1" y="13" font-size="12" fill="#ff0000">度数</text>)",
        R"(<text x="1" y="31" font-size="12" fill="#000000">&lt;a &amp; &quot;b&quot;&gt;</text>)"}},
      {"fixed-pitch face names its fonts",
       [](Canvas& c) {
         c.brush.style = BrushStyle::kNoBrush;
         c.font.face = "ＭＳ ゴシック";
         // 14 points at 96 units an inch are 18.67, rounded to 19.
         c.font.size = 14;
         c.DrawText(0, 0, "1");
       },
       {R"(<text x="0" y="17" font-family="IPAGothic, 'Noto Sans Mono CJK JP', monospace" font-size="19" )"
        R"(fill="#000000">1</text>)"}},
  };
  for (const DrawingCase& drawing : cases) {
    // A new canvas for each case keeps one case's pen, brush and font out of the next.
    SvgCanvas canvas(40, 30);
    drawing.draw(canvas);
    EXPECT_EQ(DrawnElements(canvas), drawing.elements) << drawing.name;
  }
}

TEST(SvgCanvasTest, DocumentHasTheSizeAWhiteBackgroundAndJapaneseFonts) {
  SvgCanvas canvas(289, 225);
  const std::string svg = canvas.Svg();
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << svg;
  EXPECT_NE(svg.find(R"(width="289" height="225" viewBox="0 0 289 225")"), std::string::npos) << svg;
  EXPECT_NE(svg.find(R"(font-family="IPAPGothic, IPAexGothic, 'Hiragino Sans', 'Noto Sans JP', Meiryo, )"
                     R"('Yu Gothic', sans-serif")"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find(R"(<rect x="0" y="0" width="289" height="225" fill="#ffffff"/>)"), std::string::npos);
  EXPECT_EQ(canvas.UnitsPerInch(), 96);
}

// Widths and heights as the Qt canvas measures them in IPAPGothic and IPAGothic at 96 dpi.
TEST(SvgCanvasTest, TextsMeasureAsOnTheQtCanvas) {
  struct Case {
    const char* face;
    int points;
    std::string text;
    int width;
    int height;
  };
  // The fixed-pitch widths can be worked out: 9 points are 12 pixels, so 11 half-width characters
  // take 11 × 6 = 66, and five full-width ones at 12 points, or 16 pixels, take 80. In the default
  // face the same digits take 79.
  const Case cases[] = {
      {kDefaultFontFace, 9, "0123456789.", 79, 13},
      {kDefaultFontFace, 9, "度数", 24, 13},
      {kDefaultFontFace, 9, " ", 3, 13},
      {kDefaultFontFace, 7, " ", 2, 10},
      {kDefaultFontFace, 7, "平均値", 27, 10},
      {kDefaultFontFace, 9, "heights_cm.dat", 85, 13},
      {kDefaultFontFace, 14, "(cm)", 40, 21},
      {"ＭＳ ゴシック", 9, "0123456789.", 66, 13},
      {"ＭＳ ゴシック", 12, "度数分布表", 80, 17},
  };
  for (const Case& c : cases) {
    SvgCanvas canvas(10, 10);
    canvas.font = {.face = c.face, .size = c.points};
    EXPECT_EQ(canvas.TextWidth(c.text), c.width) << c.text << " at " << c.points;
    EXPECT_EQ(canvas.TextHeight(c.text), c.height) << c.text << " at " << c.points;
  }
}

TEST(SvgCanvasTest, EscapedTextKeepsUtf8AndReplacesWhatXmlCannotHold) {
  // A tab is kept, while a control character and U+FFFF each become U+FFFD. A byte that is no
  // valid UTF-8 is replaced on its own, so two bytes of a three-byte sequence give two marks. The
  // literal after \xff is split because the escape would otherwise take in the "1".
  const std::pair<std::string, std::string> cases[] = {
      {"A&B <組> \"2\"", "A&amp;B &lt;組&gt; &quot;2&quot;"},
      {"身長(cm)\t", "身長(cm)\t"},
      {"a\x01z\uFFFF", "a\uFFFDz\uFFFD"},
      {"\xff"
       "1",
       "\uFFFD"
       "1"},
      {"\xe5\xba", "\uFFFD\uFFFD"},  // a sequence cut short
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapedXmlText(text), escaped) << text;
}

// A pupil's set and unit names in a real graph: the picture is well-formed XML with every class label.
TEST(SvgCanvasTest, HistogramIsWellFormedWithItsLabels) {
  // Five classes of width 2 from 1 have the bounds 1, 3, 5, 7, 9 and 11, the labels looked for
  // below. The unit holds characters that must be escaped.
  const GraphRecord record{.class_min = 1,
                           .class_width = 2,
                           .class_count = 5,
                           .tick_step = 5,
                           .y_unit = "人",
                           .x_unit = "<m&m>",
                           .mean = 5.5,
                           .median = 5.5,
                           .show_markers = true};
  SvgCanvas canvas(kDesignedGraphWidth, kDesignedGraphHeight);
  DrawHistogram(canvas, record, {0, 0, kDesignedGraphWidth, kDesignedGraphHeight}, {0, 2, 2, 2, 2, 2});

  QXmlStreamReader xml(QString::fromStdString(canvas.Svg()));
  std::vector<std::string> texts;
  // The reader also stops at an error, so hasError is checked after the loop. It undoes the
  // escaping, which is why the unit is compared as plain text.
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text"))
      texts.push_back(xml.readElementText().toStdString());
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  for (const char* expected : {"1", "3", "5", "7", "9", "11", "(<m&m>)", "(人)", "平均値", "中央値"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

}  // namespace
}  // namespace varnoka
