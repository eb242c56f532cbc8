#include "desktop/share/share_window.h"

#include <gtest/gtest.h>

#include "core/data/data_file.h"
#include "core/lesson/lesson_link.h"
#include "core/lesson/shown_texts.h"
#include "desktop/widgets/settings.h"
#include "support/qr_reader.h"

namespace varnoka {
namespace {

// A lesson of the values' texts, one a line.
Lesson LessonOf(const std::string& values) {
  Lesson lesson;
  lesson.Load(ReadDataBytes(values, {}).value(), "heights.dat");
  return lesson;
}

class ShareWindowTest : public testing::Test {
 protected:
  ShareWindowTest() { ProgramSettings().remove(QStringLiteral("share/base")); }

  static QString Status(const ShareWindow& window) { return Control<QLabel>(window, "status_label").text(); }
  static void TypeBase(ShareWindow& window, const QString& base) {
    Control<QLineEdit>(window, "base_edit").setText(base);
  }
};

// The address is asked for once: without one, or with one that is no web address, there is no link;
// with one, the link carries the lesson, its QR code reads back as the link, and the address is kept.
TEST_F(ShareWindowTest, TheLinkAndItsCodeCarryTheLessonOnceTheAddressIsGiven) {
  Lesson lesson = LessonOf("152.5\n148.0\n161.2\n");
  lesson.BuildTable();
  lesson.DrawGraph();
  ShareWindow window(nullptr, lesson);
  EXPECT_TRUE(window.Link().isEmpty());
  EXPECT_TRUE(Status(window).contains(QStringLiteral("配布先のアドレス")));
  TypeBase(window, QStringLiteral("school.example.jp/varnoka/"));
  EXPECT_TRUE(window.Link().isEmpty());
  EXPECT_TRUE(Status(window).contains(QStringLiteral("https://")));

  TypeBase(window, QStringLiteral("https://school.example.jp/varnoka/"));
  ASSERT_TRUE(window.Link().startsWith(QStringLiteral("https://school.example.jp/varnoka/#vk.")));
  EXPECT_EQ(ReadLessonLink(window.Link().toStdString()).first.contents.data.values,
            (std::vector<double>{152.5, 148.0, 161.2}));
  EXPECT_FALSE(ReadLessonLink(window.Link().toStdString()).table_shown);
  EXPECT_EQ(ReadQrCode(window.QrImage()), window.Link());
  EXPECT_TRUE(Status(window).contains(QStringLiteral("タブレットのカメラで読み取ってください")));

  Control<RadioGroup>(window, "content_group").Buttons().buttons()[1]->click();
  const LessonFile with_graph = ReadLessonLink(window.Link().toStdString());
  EXPECT_TRUE(with_graph.table_shown);
  EXPECT_TRUE(with_graph.graph_shown);
  EXPECT_EQ(ShareWindow(nullptr, lesson).Link().left(34),
            QStringLiteral("https://school.example.jp/varnoka/"));
}

// An address typed in Japanese becomes the ASCII a QR code holds (punycode, percent-encoding), as the
// browser edition writes it (`new URL` gives the same); the link opens the lesson all the same.
TEST_F(ShareWindowTest, AnAddressInJapaneseBecomesAscii) {
  const Lesson lesson = LessonOf("152.5\n148.0\n");
  ShareWindow window(nullptr, lesson);
  TypeBase(window, QStringLiteral("https://学校.jp/統計/"));
  EXPECT_TRUE(window.Link().startsWith(QStringLiteral("https://xn--48s290a.jp/%E7%B5%B1%E8%A8%88/#vk.")))
      << window.Link().toStdString();
  EXPECT_EQ(ReadLessonLink(window.Link().toStdString()).first.contents.data.values,
            (std::vector<double>{152.5, 148.0}));
}

// A lesson too large for a QR code says so and suggests 「授業の保存」; no link is offered.
TEST_F(ShareWindowTest, ALessonTooLargeForALinkSaysSo) {
  std::string values;
  for (int i = 0; i < 10'000; ++i) values += std::to_string(1000 + i * 7 % 997) + "\n";
  const Lesson lesson = LessonOf(values);
  ShareWindow window(nullptr, lesson);
  TypeBase(window, QStringLiteral("https://school.example.jp/varnoka/"));
  EXPECT_TRUE(window.Link().isEmpty());
  EXPECT_EQ(Status(window), QString::fromUtf8(kLessonTooLargeForLinkMessage));
}

}  // namespace
}  // namespace varnoka
