// The window's pictures. Their SVG files beside the program are the artwork;
// the build draws each into PNG files beside it, at the size the window shows
// it (board.png) and at twice that size for a high-density screen
// (board@2x.png), so that the program only has to load them. Where a PNG is
// missing, as after a player has redrawn the SVG, the program draws the SVG.
#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <future>
#include <map>

namespace kvapp {

// The PNG drawn from an SVG for a screen of `scale` device pixels per pixel
// (1 or 2): "dir/board.svg" gives "dir/board.png" and "dir/board@2x.png".
QString Drawn_picture_file(const QString& svg_path, int scale);

// The SVG drawn at `size` pixels on a screen of `scale` device pixels per
// pixel, stretched to it; a null image when the file cannot be read.
QImage Render_svg(const QString& svg_path, QSize size, qreal scale);

// The window's pictures, each read once. Asking for a picture early starts
// reading its PNG on a worker thread, so that the reading runs while the
// window is still being built; taking it waits for that reading.
class Picture_loader {
 public:
  // Starts reading the picture of `svg_path` for a screen of `scale` device
  // pixels per pixel.
  void Ask(const QString& svg_path, qreal scale);
  // The picture to show at `size` pixels: the drawn PNG where it is there and
  // fits, otherwise the SVG drawn now.
  QPixmap Take(const QString& svg_path, QSize size, qreal scale);

 private:
  std::map<QString, std::future<QImage>> reading_;  // by PNG file
};

}  // namespace kvapp
