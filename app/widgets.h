// The kinds of widget that stand for the game's controls. They hold no rule:
// each reports a player's click and shows what the window copies onto it.
#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace kvapp {

// A label that can be clicked: a left press and a release inside it.
// A disabled label receives no mouse events at all, so it takes no click.
//
// A slanted caption may reach past its label's edges (the tail of the J of
// "June Lake" leans left of its right-aligned label). A transparent label
// without a border with such a caption is given a margin on both sides that
// shows the overhang: the caption keeps its place, the label its frame (the
// place and size that the game gives it), and a press on the margin is no
// click on the label.
class Click_label : public QLabel {
  Q_OBJECT
 public:
  explicit Click_label(QWidget* parent);
  // The place and size of the label in its window.
  void Set_frame(const QRect& frame);
  const QRect& Frame() const { return frame_; }
  // Flat: a one-pixel line in the window text colour, whatever the label's own
  // text colour. Sunken: the toolkit's three-dimensional sunken panel of a
  // selected cube, two pixels wide. Both lie inside the label.
  enum Border_style { None, Flat, Sunken };
  void Set_border(Border_style b);
  Border_style Border() const { return border_; }
  // Fills the label with its background colour, or leaves the window showing
  // through. The label paints it itself rather than asking the toolkit to:
  // a control that the toolkit counts as opaque cuts a hole into the window's
  // own painting, which then takes the toolkit's slow clipped path for the
  // whole board.
  void Set_fill(bool fill);
  bool Fills() const { return fill_; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // Lays the widget over the frame, with the margin for a slanted caption.
  void Place();
  // The frame within the widget.
  QRect Inner() const { return rect().adjusted(bleed_, 0, -bleed_, 0); }

  QRect frame_;
  int bleed_ = 0;
  bool pressed_ = false;
  bool fill_ = false;
  Border_style border_ = None;
};

// A command button whose caption wraps within the button, as the game's
// prompts on the main button are longer than one line.
class Caption_button : public QPushButton {
  Q_OBJECT
 public:
  explicit Caption_button(QWidget* parent);
  void Set_caption(const QString& text);
  QString Caption() const;
  QLabel* Caption_label() const { return caption_; }

 private:
  QLabel* caption_;
};

// An upgrade switch: only the game turns it. A click is reported, and the
// shown state changes only when the window copies the game's value onto it.
class Switch : public QCheckBox {
  Q_OBJECT
 public:
  explicit Switch(QWidget* parent);

 protected:
  void nextCheckState() override {}
  // The whole control answers a click, not only the tick box.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The log box: what the player types is reported as a whole new text; texts
// set by the window itself are not reported back. Like a label, it paints its
// own background.
class Log_box : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit Log_box(QWidget* parent);
  void Set_text(const QString& text);

 signals:
  void edited(const QString& text);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool setting_ = false;
};

class Picture_loader;

// A picture stretched to the control: its SVG source as the build drew it, or
// drawn now where the build's drawing is missing; loaded once per size.
class Picture : public QWidget {
  Q_OBJECT
 public:
  Picture(QWidget* parent, Picture_loader& loader);
  // Starts reading the picture, which the first paint then takes.
  void Set_source(const QString& path);
  const QString& Source() const { return source_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Picture_loader& loader_;
  QString source_;
  QPixmap cache_;
  QSize cache_size_;
  qreal cache_dpr_ = 0;
};

// A thin line in the window text colour.
class Line : public QWidget {
  Q_OBJECT
 public:
  explicit Line(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace kvapp
