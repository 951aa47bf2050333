#include "app/form1.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "app/widgets.h"

namespace kvapp {

namespace {

// The toolkit's default font for the controls that name none: the buttons and
// the log box. Small enough that the main button's longest prompt fits in three
// lines of its 41 pixels, so that the player reads the whole of it.
constexpr int Default_font_px = 12;

QString Family(const std::string& family) {
  // Verdana and Courier New are not on Linux; these two are metric-close and carry Cyrillic.
  if (family == "Verdana") return QStringLiteral("DejaVu Sans");
  if (family == "Courier New") return QStringLiteral("Liberation Mono");
  return QString::fromStdString(family);
}

Qt::Alignment To_qalign(kv::Align a) {
  switch (a) {
    case kv::Align::Left: return Qt::AlignLeft | Qt::AlignTop;
    case kv::Align::Center: return Qt::AlignHCenter | Qt::AlignTop;
    case kv::Align::Right: return Qt::AlignRight | Qt::AlignTop;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

QRect Geometry(const kv::Control& c) {
  if (c.kind == kv::Kind::Line) return QRect(c.left, c.top, std::max(1, c.width), std::max(1, c.height));
  return QRect(c.left, c.top, c.width, c.height);
}

// The game's two system colours are those of a text field: its window
// background is the field's background (white), its window text the field's
// text (black). In the toolkit's palette these are Base and Text; its Window
// role is the grey behind the controls.
QColor Resolve(kv::Colour c, const QPalette& pal) {
  if (c == kv::Sys_window_bg) return pal.color(QPalette::Base);
  if (c == kv::Sys_window_text) return pal.color(QPalette::Text);
  return To_qcolor(c);
}

void Set_colours(QWidget* w, kv::Kind kind, kv::Colour back, kv::Colour fore) {
  QPalette pal = QApplication::palette(w);
  const QPalette::ColorRole back_role = kind == kv::Kind::Text     ? QPalette::Base
                                        : kind == kv::Kind::Button ? QPalette::Button
                                                                   : QPalette::Window;
  const QPalette::ColorRole fore_role = kind == kv::Kind::Text     ? QPalette::Text
                                        : kind == kv::Kind::Button ? QPalette::ButtonText
                                                                   : QPalette::WindowText;
  bool fill = false;
  if (back != kv::Colour_default && back != kv::Colour_transparent) {
    pal.setColor(back_role, Resolve(back, pal));
    fill = kind != kv::Kind::Text && kind != kv::Kind::Button;
  }
  if (fore != kv::Colour_default) {
    // The disabled group keeps the toolkit's own disabled look.
    const QColor f = Resolve(fore, pal);
    pal.setColor(QPalette::Active, fore_role, f);
    pal.setColor(QPalette::Inactive, fore_role, f);
  }
  w->setPalette(pal);
  if (auto* l = qobject_cast<Click_label*>(w)) l->Set_fill(fill);
  else w->setAutoFillBackground(fill);
  if (auto* b = qobject_cast<Caption_button*>(w)) {
    QPalette lp = QApplication::palette(b->Caption_label());
    if (fore != kv::Colour_default) {
      lp.setColor(QPalette::Active, QPalette::WindowText, pal.color(QPalette::Active, fore_role));
      lp.setColor(QPalette::Inactive, QPalette::WindowText, pal.color(QPalette::Active, fore_role));
    }
    b->Caption_label()->setPalette(lp);
  }
}

void Set_border(QWidget* w, kv::Border border) {
  auto* label = qobject_cast<Click_label*>(w);
  if (label == nullptr) return;
  label->Set_border(border == kv::Border::Flat ? Click_label::Flat
                    : border == kv::Border::Sunken ? Click_label::Sunken
                                                   : Click_label::None);
}

void Set_caption(QWidget* w, const std::string& caption) {
  const QString text = To_display(caption);
  if (auto* b = qobject_cast<Caption_button*>(w)) b->Set_caption(text);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
  else if (auto* t = qobject_cast<Log_box*>(w)) t->Set_text(text);
  else if (auto* c = qobject_cast<QCheckBox*>(w)) c->setText(text);
}

}  // namespace

QString To_display(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

QColor To_qcolor(kv::Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QFont To_qfont(const kv::Font& f) {
  QFont q(Family(f.family));
  q.setPixelSize(qRound(f.points * 96 / 72.0));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  return q;
}

Form1::Form1(kv::Host& host, QWidget* parent) : QWidget(parent), host_(host), game_(host) {
  const kv::Board& bd = game_.bd;
  // The board is read while the controls are being built.
  pictures_.Ask(Board_picture(), devicePixelRatioF());
  setWindowTitle(QString::fromStdString(bd.caption));
  setFixedSize(bd.client_width, bd.client_height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont base(QStringLiteral("DejaVu Sans"));
  base.setPixelSize(Default_font_px);
  setFont(base);

  for (kv::Control* c : game_.bd.All()) {
    entries_.push_back(Entry{c, Make_widget(*c), *c});
    Apply(entries_.back(), true);
  }
  Restack();
}

QWidget* Form1::Make_widget(const kv::Control& c) {
  const kv::Ctl id = c.id;
  const int element = c.index;
  QWidget* w = nullptr;
  switch (c.kind) {
    case kv::Kind::Button: {
      auto* b = new Caption_button(this);
      connect(b, &QPushButton::clicked, this, [this, id, element] { Clicked(id, element); });
      w = b;
      break;
    }
    case kv::Kind::Label: {
      auto* l = new Click_label(this);
      connect(l, &Click_label::clicked, this, [this, id, element] { Clicked(id, element); });
      w = l;
      break;
    }
    case kv::Kind::Check: {
      auto* s = new Switch(this);
      connect(s, &QCheckBox::clicked, this, [this, id, element] { Clicked(id, element); });
      w = s;
      break;
    }
    case kv::Kind::Text: {
      auto* t = new Log_box(this);
      connect(t, &Log_box::edited, this, &Form1::Log_edited);
      w = t;
      break;
    }
    case kv::Kind::Image: w = new Picture(this, pictures_); break;
    case kv::Kind::Line: w = new Line(this); break;
  }
  w->setObjectName(QStringLiteral("%1_%2").arg(kv::Ctl_name(id)).arg(element));
  return w;
}

void Form1::Apply(Entry& e, bool all) {
  const kv::Control& m = *e.model;
  kv::Control& s = e.shown;
  QWidget* w = e.widget;
  if (all || m.left != s.left || m.top != s.top || m.width != s.width || m.height != s.height) {
    if (auto* l = qobject_cast<Click_label*>(w)) l->Set_frame(Geometry(m));
    else w->setGeometry(Geometry(m));
  }
  if (all || m.caption != s.caption) Set_caption(w, m.caption);
  if (all || m.back != s.back || m.fore != s.fore) Set_colours(w, m.kind, m.back, m.fore);
  if (all || m.font != s.font)  // a control that names no font takes the window's
    w->setFont(m.font.family.empty() ? QFont() : To_qfont(m.font));
  if (all || m.border != s.border) Set_border(w, m.border);
  if (all || m.align != s.align)
    if (auto* l = qobject_cast<QLabel*>(w)) l->setAlignment(To_qalign(m.align));
  if (all || m.tooltip != s.tooltip) w->setToolTip(To_display(m.tooltip));
  if (all || m.enabled != s.enabled) w->setEnabled(m.enabled);
  if (all || m.checked != s.checked)
    if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(m.checked);
  if (all || m.picture != s.picture)
    if (auto* p = qobject_cast<Picture*>(w))
      p->Set_source(m.picture.empty() ? QString()
                                       : QString::fromStdString(host_.Program_folder() + "/" + m.picture));
  if (all || m.visible != s.visible) w->setVisible(m.visible);
  s = m;
}

void Form1::Mirror() {
  bool restack = false;
  for (Entry& e : entries_) {
    if (*e.model == e.shown) continue;
    restack = restack || e.model->z != e.shown.z;
    Apply(e, false);
  }
  if (restack) Restack();
}

void Form1::Restack() {
  // Lower stamps first, so that each raise puts a control in front of all lower ones;
  // equal stamps keep the order of the board.
  std::vector<std::size_t> order(entries_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return entries_[a].shown.z < entries_[b].shown.z; });
  for (std::size_t i : order) entries_[i].widget->raise();
}

QWidget* Form1::Widget_of(kv::Ctl id, int element) const {
  for (const Entry& e : entries_)
    if (e.model->id == id && e.model->index == element) return e.widget;
  return nullptr;
}

void Form1::Clicked(kv::Ctl id, int element) {
  if (!set_up_) return;  // the game takes its first click once it is set up
  game_.Click(id, element);
  Mirror();
}

void Form1::Log_edited(const QString& text) {
  QString log = text;
  log.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  log.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  game_.Set_log_text(log.toStdString());
  // The box already shows this text; writing it again would move the player's cursor.
  for (Entry& e : entries_)
    if (e.model->id == kv::Ctl::Text1) e.shown.caption = e.model->caption;
  Mirror();
}

QString Form1::Board_picture() const {
  return QString::fromStdString(host_.Program_folder() + "/" + game_.bd.picture);
}

void Form1::paintEvent(QPaintEvent*) {
  const kv::Board& bd = game_.bd;
  const QSize size(bd.picture_width, bd.picture_height);
  const qreal dpr = devicePixelRatioF();
  if (board_.isNull() || board_dpr_ != dpr) {
    board_ = pictures_.Take(Board_picture(), size, dpr);
    board_dpr_ = dpr;
  }
  // The window paints every pixel itself (no background from the toolkit
  // first): the grey only where the board does not cover it.
  QPainter p(this);
  QRegion grey(rect());
  if (!board_.isNull() && !board_.hasAlphaChannel()) grey -= QRect(QPoint(0, 0), size);
  for (const QRect& r : grey) p.fillRect(r, To_qcolor(bd.back));
  // Drawn at its own size from its corner: a plain copy, in one piece as no
  // control is opaque (labels paint their own background). Through the
  // toolkit's clipped or scaling path the copy would first start a pool of
  // worker threads, which costs the start-up more than the copy itself.
  p.setRenderHint(QPainter::SmoothPixmapTransform, board_.devicePixelRatio() != dpr);
  if (!board_.isNull()) p.drawPixmap(QPoint(0, 0), board_);
}

void Form1::Set_up_game() {
  if (setting_up_) return;
  setting_up_ = true;
  game_.Activate();
  Mirror();
  set_up_ = true;
}

void Form1::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Set_up_game();
}

void Form1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A desktop may show a new window without activating it (the player has
  // gone on typing elsewhere). The set-up then runs once the window is on
  // the screen: from the event loop, where a refusal's box can wait for the
  // player and the end of the program can end the loop.
  if (!setting_up_) QMetaObject::invokeMethod(this, &Form1::Set_up_game, Qt::QueuedConnection);
}

}  // namespace kvapp
