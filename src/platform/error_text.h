#pragma once

#include <string>
#include <string_view>

namespace varnoka {

// The text of the standard error box: the error's message with "." appended when its last
// character sorts after "." (so Japanese messages end with "." as well).
std::string StandardErrorText(std::string_view message);

// The program's title: the executable's file name without its folder, cut before its first ".".
std::string ProgramTitle(std::string_view executable_path);

}  // namespace varnoka
