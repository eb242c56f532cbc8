#include "core/stats/compared_values.h"

#include <algorithm>

namespace varnoka {
namespace {

// A label without the number that counts its rows: "最頻値2" → "最頻値"; "第1四分位数" keeps its digit.
std::string BaseLabel(const std::string& label) {
  const std::size_t end = label.find_last_not_of("0123456789");
  return end == std::string::npos ? label : label.substr(0, end + 1);
}

// The texts of one set's rows under each base label.
struct LabelGroup {
  std::string base;
  std::vector<std::string> texts[2];
};

// Adds a set's rows to the groups; a base label the groups lack goes after the set's previous one.
void AddRows(std::vector<LabelGroup>& groups, const std::vector<LabelledValue>& rows, int set) {
  std::size_t insert_at = 0;
  for (const LabelledValue& row : rows) {
    const std::string base = BaseLabel(row.label);
    auto group =
        std::find_if(groups.begin(), groups.end(), [&base](const LabelGroup& g) { return g.base == base; });
    if (group == groups.end())
      group = groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(insert_at), {base, {}});
    group->texts[set].push_back(row.text);
    insert_at = static_cast<std::size_t>(group - groups.begin()) + 1;
  }
}

}  // namespace

std::vector<std::vector<std::string>> ValuesSideBySide(const std::string& first_name,
                                                       const std::vector<LabelledValue>& first,
                                                       const std::string& second_name,
                                                       const std::vector<LabelledValue>& second) {
  std::vector<LabelGroup> groups;
  AddRows(groups, first, 0);
  AddRows(groups, second, 1);
  std::vector<std::vector<std::string>> rows{{"", first_name, second_name}};
  for (const LabelGroup& group : groups) {
    const std::size_t count = std::max(group.texts[0].size(), group.texts[1].size());
    for (std::size_t i = 0; i < count; ++i) {
      const auto text = [&](int set) {
        return i < group.texts[set].size() ? group.texts[set][i] : std::string();
      };
      rows.push_back({count == 1 ? group.base : group.base + std::to_string(i + 1), text(0), text(1)});
    }
  }
  return rows;
}

}  // namespace varnoka
