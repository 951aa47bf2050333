#include "app/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace kvapp {

namespace {

int Drawn_scale(qreal scale) { return scale > 1 ? 2 : 1; }

// With the format fixed, the reader goes straight to its own PNG decoder;
// guessing the format would first load every image plugin (and the JPEG
// library), which costs the start-up more than decoding the board.
QImage Read_png(const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  // A picture with transparency is drawn premultiplied. Done here, on the
  // reading thread, pixel by pixel: the toolkit's own conversion of a picture
  // this large would start its pool of worker threads on the window's thread.
  if (image.format() == QImage::Format_ARGB32) {
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) line[x] = qPremultiply(line[x]);
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
  }
  return image;
}

}  // namespace

QString Drawn_picture_file(const QString& svg_path, int scale) {
  const QFileInfo svg(svg_path);
  const QString suffix = scale > 1 ? QStringLiteral("@%1x.png").arg(scale) : QStringLiteral(".png");
  return svg.dir().filePath(svg.completeBaseName() + suffix);
}

QImage Render_svg(const QString& svg_path, QSize size, qreal scale) {
  QSvgRenderer svg(svg_path);
  if (!svg.isValid()) return {};
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
  svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

void Picture_loader::Ask(const QString& svg_path, qreal scale) {
  const QString png = Drawn_picture_file(svg_path, Drawn_scale(scale));
  if (reading_.count(png) != 0) return;
  // Deferred to the taking where no thread can be started.
  reading_[png] = std::async(std::launch::async | std::launch::deferred,
                             [png] { return Read_png(png); });
}

QPixmap Picture_loader::Take(const QString& svg_path, QSize size, qreal scale) {
  const int drawn_scale = Drawn_scale(scale);
  const QString png = Drawn_picture_file(svg_path, drawn_scale);
  QImage drawn;
  auto reading = reading_.find(png);
  if (reading != reading_.end()) {
    drawn = reading->second.get();
    reading_.erase(reading);
  } else {
    drawn = Read_png(png);
  }
  // A PNG of another size was drawn for another layout: the SVG is the truth.
  if (!drawn.isNull() && drawn.size() == size * drawn_scale) {
    drawn.setDevicePixelRatio(drawn_scale);
    return QPixmap::fromImage(std::move(drawn));
  }
  return QPixmap::fromImage(Render_svg(svg_path, size, scale));
}

}  // namespace kvapp
