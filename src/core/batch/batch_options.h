#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/graph/graph_renderers.h"
#include "core/graph/image_format.h"
#include "core/lesson/lesson_link.h"
#include "core/stats/frequency_table.h"

namespace varnoka {

// The graph pictures and the worksheet page a batch command asks for, and how to draw the graph.
struct GraphExport {
  GraphKind kind = kHistogram;
  std::int32_t tick_step = 5;
  std::optional<std::string> x_unit;  // nothing: the unit of the column's header
  std::string y_unit;
  bool markers = false;
  bool with_boxplot = false;
  int width = kDesignedGraphWidth;
  int height = kDesignedGraphHeight;
  double png_scale = kDefaultPngScale;
  std::vector<std::pair<ImageFormat, std::string>> files;
  std::string worksheet_file;  // the worksheet page's PDF; empty for none

  bool Wanted() const { return !files.empty() || !worksheet_file.empty(); }
};

// What the command line asks for, read and checked before any file is.
struct BatchCommand {
  std::string file;
  std::string compare_file;
  bool summary = false;
  bool table = false;
  bool help = false;
  std::string column;  // empty without --column
  std::string name;
  std::string compare_name;
  std::string problem;                    // the worksheet's and the link's 問題
  std::optional<LinkContent> share_link;  // the lesson's link to print, with what it carries
  std::string link_base = kDefaultLinkBase;
  std::optional<std::pair<ImageFormat, std::string>> qr_file;  // the link's QR code, as PNG or SVG
  std::optional<LinkContent> worksheet_qr;  // the worksheet carries the link's code, with this content
  std::optional<std::string> class_min;
  std::optional<std::string> class_width;
  std::optional<std::string> data_count;  // a lesson file's count box; without one, every value counts
  TableColumns columns;
  GraphExport pictures;
  std::set<std::string> given;  // the options on the command line, by name without "--"

  bool Given(const std::string& option) const { return given.contains(option); }
  bool Comparing() const { return !compare_file.empty(); }
  bool WantsLink() const { return share_link || qr_file; }
  // What the link carries: 「データだけ」 unless --share-link says otherwise.
  LinkContent LinkContents() const { return share_link.value_or(LinkContent::kDataOnly); }
  bool NeedsTable() const {
    return table || pictures.Wanted() || (WantsLink() && LinkContents() == LinkContent::kTableAndGraph);
  }
};

// The command, or what is wrong with the command line (for the usage error). The arguments are
// those after the program's name.
std::variant<BatchCommand, std::string> ReadBatchCommand(const std::vector<std::string>& arguments);

// Whether `text` is a whole number of ASCII digits.
bool IsWholeNumberText(const std::string& text);

}  // namespace varnoka
