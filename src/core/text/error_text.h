#pragma once

#include <string>
#include <string_view>

namespace varnoka {

// The program's name, the title of its main window and of its error boxes.
inline constexpr char kProgramName[] = "Varnoka";

// The text of the standard error box: the error's message ended as a sentence. After Japanese text
// (any character beyond ASCII) that is "。" unless it already ends with "。", "？" or "！"; after ASCII
// text it is "." when the last character sorts after ".".
std::string StandardErrorText(std::string_view message);

}  // namespace varnoka
