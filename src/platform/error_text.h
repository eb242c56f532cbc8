#pragma once

#include <string>
#include <string_view>

namespace varnoka {

// The program's name, the title of its main window and of its error boxes.
inline constexpr char kProgramName[] = "Varnoka";

// The text of the standard error box: the error's message with "." appended when its last
// character sorts after "." and does not already end a Japanese sentence ("。", "？", "！").
std::string StandardErrorText(std::string_view message);

}  // namespace varnoka
