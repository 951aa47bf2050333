// Run by the build: draws each of the window's SVG pictures into the PNG files
// that the program loads at start, beside the SVG, at the size at which the
// window shows it (from the window's layout) and at twice that size.
// Usage: render_art PICTURE.svg...
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "app/pictures.h"
#include "board/board.h"

namespace {

// The size at which the window shows a picture, by its file name; empty when
// no control shows it.
QSize Shown_size(const kv::Board& bd, const std::string& name) {
  if (name == bd.picture) return {bd.picture_width, bd.picture_height};
  for (const kv::Control* c : bd.All())
    if (c->kind == kv::Kind::Image && c->picture == name) return {c->width, c->height};
  return {};
}

// Without a transparent pixel the PNG is stored without alpha: smaller, and
// copied onto the window without blending.
QImage Without_unused_alpha(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 255) return image;
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
  // The SVG's text needs the fonts, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const kv::Board bd = kv::Make_board();
  for (int i = 1; i < argc; ++i) {
    const QString svg = QString::fromLocal8Bit(argv[i]);
    const QSize size = Shown_size(bd, QFileInfo(svg).fileName().toStdString());
    if (size.isEmpty()) {
      std::fprintf(stderr, "render_art: no control of the window shows %s\n", argv[i]);
      return 1;
    }
    for (int scale : {1, 2}) {
      const QImage image = kvapp::Render_svg(svg, size, scale);
      const QString png = kvapp::Drawn_picture_file(svg, scale);
      if (image.isNull() || !Without_unused_alpha(image).save(png, "png")) {
        std::fprintf(stderr, "render_art: cannot draw %s into %s\n", argv[i], qPrintable(png));
        return 1;
      }
    }
  }
  return 0;
}
