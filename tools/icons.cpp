// Writes the program's icons, drawn from the emblem, into an icon theme folder:
//   varnoka_icons <folder>
// makes <folder>/hicolor/<N>x<N>/apps/varnoka.png for N = 48, 64, 128, 256 and
// <folder>/hicolor/scalable/apps/varnoka.svg.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <functional>

#include "desktop/app/emblem.h"

namespace {

// Builds <theme>/<size_folder>/apps and hands `save` the full path of the file in it. False when
// either step fails, with the path on standard error.
bool SaveInTheme(const QDir& theme, const QString& size_folder, const QString& file,
                 const std::function<bool(const QString&)>& save) {
  const QString folder = theme.filePath(size_folder + QStringLiteral("/apps"));
  // mkpath also succeeds for a folder that already exists; when it fails, `save` is not called.
  if (!QDir().mkpath(folder) || !save(QDir(folder).filePath(file))) {
    std::fprintf(stderr, "cannot write %s/%s\n", qPrintable(folder), qPrintable(file));
    return false;
  }
  return true;
}

bool SavePng(const QDir& theme, int pixels) {
  // arg() replaces both %1 marks, so 48 gives "48x48".
  return SaveInTheme(theme, QStringLiteral("%1x%1").arg(pixels), QStringLiteral("varnoka.png"),
                     [pixels](const QString& path) { return varnoka::EmblemIcon(pixels).save(path); });
}

bool SaveSvg(const QDir& theme) {
  return SaveInTheme(theme, QStringLiteral("scalable"), QStringLiteral("varnoka.svg"),
                     [](const QString& path) {
                       QSvgGenerator svg;
                       svg.setFileName(path);
                       svg.setSize({varnoka::kEmblemUnits, varnoka::kEmblemUnits});
                       svg.setViewBox(QRect(0, 0, varnoka::kEmblemUnits, varnoka::kEmblemUnits));
                       svg.setTitle(QStringLiteral("Varnoka"));
                       QPainter painter(&svg);
                       varnoka::DrawEmblem(painter);
                       // Ending the painter here completes the drawing and gives the result: false
                       // if painting never began, as when the file cannot be opened.
                       return painter.end();
                     });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  // Set before the application is constructed, which is when Qt picks its platform; offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QDir theme(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("hicolor")));
  bool saved = SaveSvg(theme);
  // SavePng stands left of &&, so a failed size does not stop the later ones, yet the exit status
  // stays 1.
  for (const int pixels : {48, 64, 128, 256}) saved = SavePng(theme, pixels) && saved;
  return saved ? 0 : 1;
}
