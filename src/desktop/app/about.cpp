/*
 * Supplies the About box's text as one literal, lines separated by CR LF.
 */
#include "desktop/app/about.h"

namespace varnoka {

QString AboutText() {
  return QStringLiteral(
      "Varnoka Ver 1.0.0\r\n"
      "製作者：Varnoka 開発チーム，Varnoka 教材チーム\r\n"
      "\r\n"
      "Email:varnoka@example.org");
}

}  // namespace varnoka
