#include "desktop/share/qr_picture.h"

#include <gtest/gtest.h>

#include "core/text/errors.h"
#include "support/qr_reader.h"

namespace varnoka {
namespace {

// A link of a lesson reads back exactly, in the smallest version that holds it at error correction M:
// versions 5, 9, 10 and 15 hold 84, 180, 213 and 412 bytes.
TEST(QrPictureTest, AReaderGetsTheWholeLinkBack) {
  const struct {
    std::size_t fragment_length;  // after a base and "#" of 35 characters
    int version;
  } cases[] = {{50, 6}, {170, 10}, {377, 15}, {378, 16}};
  for (const auto& c : cases) {
    const std::string link = "https://school.example.jp/varnoka/#" + std::string(c.fragment_length, 'x');
    SCOPED_TRACE(link.size());
    const QrPicture code = MakeQrPicture(link, 4);
    EXPECT_EQ(code.version, c.version);
    EXPECT_EQ(code.image.width(), (17 + 4 * code.version + 8) * 4);
    EXPECT_EQ(ReadQrCode(code.image), QString::fromStdString(link));
  }
}

TEST(QrPictureTest, ATextBeyondVersion40IsRefused) {
  EXPECT_THROW(MakeQrPicture(std::string(3000, 'x'), 1), InputError);
}

}  // namespace
}  // namespace varnoka
