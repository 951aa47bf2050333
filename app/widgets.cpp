#include "app/widgets.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "app/pictures.h"

namespace kvapp {

namespace {

// One pixel along each edge of `r`, the bottom and right ones over the corners
// they share with the others. Strips of whole pixels rather than lines drawn
// with a pen: a pen's line straddles the edge and, on a screen of two device
// pixels to one, shows thinner at the top and left than at the bottom and
// right, with a strip of the fill outside it there.
void Edges(QPainter& p, const QRect& r, const QColor& top_left, const QColor& bottom_right) {
  p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), top_left);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), top_left);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottom_right);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottom_right);
}

}  // namespace

Click_label::Click_label(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setIndent(0);
}

void Click_label::Set_frame(const QRect& frame) {
  frame_ = frame;
  Place();
}

void Click_label::Set_border(Border_style b) {
  border_ = b;
  Place();
  update();
}

void Click_label::Set_fill(bool fill) {
  fill_ = fill;
  Place();
  update();
}

void Click_label::Place() {
  // An oblique face leans by less than a fifth of its height: a quarter of
  // the height holds any overhang. Only where nothing is drawn to the edge.
  bleed_ = font().italic() && !fill_ && border_ == None ? fontMetrics().height() / 4 : 0;
  // The caption keeps clear of the border.
  const int edge = border_ == Flat ? 1 : border_ == Sunken ? 2 : 0;
  setContentsMargins(edge + bleed_, edge, edge + bleed_, edge);
  if (!frame_.isNull()) setGeometry(frame_.adjusted(-bleed_, 0, bleed_, 0));
}

void Click_label::changeEvent(QEvent* e) {
  QLabel::changeEvent(e);
  if (e->type() == QEvent::FontChange) Place();
}

void Click_label::paintEvent(QPaintEvent* e) {
  if (bleed_ > 0) {
    // The caption as the label itself draws it, but not clipped to the frame:
    // the line breaks that end some captions make the text taller than the
    // label, and the label would then clip it, overhang and all.
    QPainter p(this);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWordWrap |
                      Qt::TextDontClip;
    style()->drawItemText(&p, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
    return;
  }
  if (fill_) QPainter(this).fillRect(rect(), palette().brush(backgroundRole()));
  QLabel::paintEvent(e);
  if (border_ == None) return;
  QPainter p(this);
  if (border_ == Flat) {
    const QColor line = QApplication::palette().color(QPalette::WindowText);
    Edges(p, rect(), line, line);
    return;
  }
  // The toolkit's sunken panel, in its own colours: dark and shadow above and
  // to the left, light and midlight below and to the right.
  const QPalette& pal = palette();
  Edges(p, rect(), pal.color(QPalette::Dark), pal.color(QPalette::Light));
  Edges(p, rect().adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
}

void Click_label::mousePressEvent(QMouseEvent* e) {
  // A press on the margin goes on to the window.
  if (!Inner().contains(e->position().toPoint())) {
    e->ignore();
    return;
  }
  if (e->button() == Qt::LeftButton) {
    pressed_ = true;
    e->accept();
    return;
  }
  QLabel::mousePressEvent(e);
}

void Click_label::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    e->accept();
    if (Inner().contains(e->position().toPoint())) emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(e);
}

Caption_button::Caption_button(QWidget* parent) : QPushButton(parent), caption_(new QLabel(this)) {
  caption_->setTextFormat(Qt::PlainText);
  caption_->setWordWrap(true);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The caption may reach to the button's outline: the new day's discard
  // prompt is one line only with the button's whole width.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(caption_);
}

void Caption_button::Set_caption(const QString& text) { caption_->setText(text); }

QString Caption_button::Caption() const { return caption_->text(); }

Switch::Switch(QWidget* parent) : QCheckBox(parent) {}

Log_box::Log_box(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  viewport()->setAutoFillBackground(false);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!setting_) emit edited(toPlainText());
  });
}

void Log_box::paintEvent(QPaintEvent* e) {
  QPainter(viewport()).fillRect(viewport()->rect(), palette().brush(QPalette::Base));
  QPlainTextEdit::paintEvent(e);
}

void Log_box::Set_text(const QString& text) {
  setting_ = true;
  setPlainText(text);
  setting_ = false;
}

Picture::Picture(QWidget* parent, Picture_loader& loader) : QWidget(parent), loader_(loader) {}

void Picture::Set_source(const QString& path) {
  source_ = path;
  cache_ = QPixmap();
  if (!source_.isEmpty()) loader_.Ask(source_, devicePixelRatioF());
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  if (source_.isEmpty()) return;
  const qreal dpr = devicePixelRatioF();
  if (cache_.isNull() || cache_size_ != size() || cache_dpr_ != dpr) {
    cache_ = loader_.Take(source_, size(), dpr);
    cache_size_ = size();
    cache_dpr_ = dpr;
  }
  if (cache_.isNull()) return;
  // The picture has the control's size: drawn from its corner it is copied,
  // and smoothed only where a screen's ratio (not 1 or 2) scales it, since the
  // smoothing sends even a plain copy through the toolkit's slow path.
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, cache_.devicePixelRatio() != dpr);
  p.drawPixmap(QPoint(0, 0), cache_);
}

Line::Line(QWidget* parent) : QWidget(parent) {}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace kvapp
