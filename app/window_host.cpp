#include "app/window_host.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "app/form1.h"

namespace kvapp {

namespace {

// Up to this many lines, and this many characters, a text is shown in the
// box of short messages; the day's log, which grows to a hundred lines and
// more, and any text too long to lay out at once as a label scroll in a box
// of their own.
constexpr int Short_lines = 16;
constexpr int Short_chars = 2000;

// A box as wide as the text needs, up to this width; a line that does not fit
// wraps at its blanks.
constexpr int Box_text_width = 420;
constexpr int Box_min_width = 240;

// The screen a box opens on: its parent's, or the main one.
const QScreen* Screen_of(const QWidget* parent) {
  if (parent != nullptr && parent->screen() != nullptr) return parent->screen();
  return QGuiApplication::primaryScreen();
}

// A box's one OK button, below its text: the default button, with the
// keyboard focus, so that Enter closes the box, as Escape closes any dialog.
void Add_ok_button(QDialog& dialog, QBoxLayout& layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout.addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setDefault(true);
  ok->setFocus();
}

void Show_long_box(QWidget* parent, const QString& text) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Box_title());
  dialog.setModal(true);
  auto* layout = new QVBoxLayout(&dialog);
  auto* view = new QPlainTextEdit(&dialog);
  view->setReadOnly(true);
  view->setPlainText(text);
  view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Lines wrap at their blanks only: a word longer than the box (a whole
  // data file quoted, say) runs on to the right instead of being cut into
  // pieces, which takes the toolkit many seconds for a long one.
  view->setWordWrapMode(QTextOption::WordWrap);
  layout->addWidget(view);
  Add_ok_button(dialog, *layout);

  // As tall as the text needs, but never taller than three quarters of the screen.
  const QScreen* screen = Screen_of(parent);
  const QRect avail = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
  const int wanted = lines * view->fontMetrics().lineSpacing() + 90;
  const int height = std::min(wanted, avail.height() * 3 / 4);
  const int width = std::min(480, avail.width() * 9 / 10);
  dialog.setMaximumSize(avail.size());
  dialog.resize(width, height);
  dialog.exec();
}

// The text with no line break inside `unbreakable`: a word joiner between
// each two of its characters.
QString Joined(const QString& text, const QString& unbreakable) {
  if (unbreakable.size() < 2) return text;
  const qsizetype at = text.indexOf(unbreakable);
  if (at < 0) return text;
  QString joined;
  for (qsizetype i = 0; i < unbreakable.size(); ++i) {
    if (i > 0 && !unbreakable[i].isLowSurrogate()) joined += QChar(0x2060);
    joined += unbreakable[i];
  }
  return text.left(at) + joined + text.mid(at + unbreakable.size());
}

}  // namespace

Message_box::Message_box(QWidget* parent, const QString& text, bool error, const QString& unbreakable)
    : QDialog(parent), text_(text) {
  setWindowTitle(Box_title());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The icon and the text stand together in the middle of the box, so that
  // where the button makes the box wider than the text, the margins on the
  // left and the right stay equal.
  auto* row = new QHBoxLayout;
  row->addStretch();
  if (error) {
    icon_ = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                         .pixmap(QSize(size, size), devicePixelRatioF()));
    icon_->setAlignment(Qt::AlignTop);
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addSpacing(margin);
  }
  label_ = new QLabel(this);
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  // As wide as its longest line once wrapped within the box's width, so that
  // no blank strip is left on the right of the text. A part that may not
  // break may make it wider, up to what the screen holds; beyond that it
  // breaks after all rather than be cut off.
  const QScreen* screen = Screen_of(parent);
  const int widest = screen != nullptr ? screen->availableGeometry().width() * 9 / 10 - 4 * margin : Box_text_width;
  const QFontMetrics fm = label_->fontMetrics();
  auto width_of = [&](const QString& t) {
    return fm.boundingRect(QRect(0, 0, Box_text_width, 1 << 20), Qt::TextWordWrap, t).width() + 1;
  };
  QString shown = Joined(text, unbreakable);
  if (width_of(shown) > widest) shown = text;
  label_->setText(shown);
  label_->setFixedWidth(std::min(width_of(shown), std::max(widest, 1)));
  row->addWidget(label_, 0, Qt::AlignTop);
  row->addStretch();
  layout->addLayout(row);

  Add_ok_button(*this, *layout);
  setMinimumWidth(Box_min_width);
}

QString Box_title() { return QStringLiteral("Квелбит"); }

void Show_box(QWidget* parent, const QString& text, bool error, const QString& unbreakable) {
  if (text.count(QLatin1Char('\n')) + 1 > Short_lines || text.size() > Short_chars) {
    Show_long_box(parent, text);
    return;
  }
  Message_box box(parent, text, error, unbreakable);
  box.exec();
}

Window_host::Window_host(std::string folder, std::optional<int> seed, Ender end)
    : folder_(std::move(folder)), seed_(seed), end_(std::move(end)) {
  if (!end_) end_ = [](int status) { QCoreApplication::exit(status); };
}

void Window_host::Message(const std::string& text) {
  // The player sees what the rules have written so far while the box is open.
  if (form_ != nullptr) form_->Mirror();
  Show_box(form_, To_display(text), false);
}

void Window_host::Fatal(const std::string& text) {
  // Also for a player who started the game from a terminal or a script: one
  // line, at once, before the box waits.
  std::string line = text;
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  if (form_ != nullptr) form_->Mirror();
  // The program's folder, which a refusal names, reads whole on one line of the box.
  Show_box(form_, To_display(text), true, QString::fromStdString(Program_folder()));
  end_(1);
}

void Window_host::End_program() { end_(0); }

std::string Window_host::Program_folder() {
  if (!folder_.empty()) return folder_;
  return QCoreApplication::applicationDirPath().toStdString();
}

int Window_host::Seconds_since_midnight() {
  if (seed_) return *seed_;
  return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}

}  // namespace kvapp
