#pragma once

#include <QString>

namespace varnoka {

// The text of the About box: name and version, the authors, an empty line, the contact address.
QString AboutText();

}  // namespace varnoka
