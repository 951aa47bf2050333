#include "app/window_host.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "app/form1.h"

namespace kvapp {

namespace {

// Up to this many lines a text is shown in an ordinary message box; the day's
// log, which grows to a hundred lines and more, scrolls in a box of its own.
constexpr int Short_lines = 16;

void Show_long_box(QWidget* parent, const QString& text) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Box_title());
  dialog.setModal(true);
  auto* layout = new QVBoxLayout(&dialog);
  auto* view = new QPlainTextEdit(&dialog);
  view->setReadOnly(true);
  view->setPlainText(text);
  view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  buttons->button(QDialogButtonBox::Ok)->setFocus();

  // As tall as the text needs, but never taller than three quarters of the screen.
  const QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen()
                                                                             : QGuiApplication::primaryScreen();
  const QRect avail = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
  const int wanted = lines * view->fontMetrics().lineSpacing() + 90;
  const int height = std::min(wanted, avail.height() * 3 / 4);
  const int width = std::min(480, avail.width() * 9 / 10);
  dialog.setMaximumSize(avail.size());
  dialog.resize(width, height);
  dialog.exec();
}

// The box of the game's short messages. The toolkit's message box indents its
// text past the place of an icon even where it shows none, so the text would
// sit further from the left edge than from the right. Once the box has sized
// itself to the text, the narrower side gets the difference: the box grows by
// it, or where the box is as wide as it may be, the text wraps within less.
class Message_box : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return;
    layout()->activate();
    const QRect text = label->contentsRect().translated(label->mapTo(this, QPoint(0, 0)));
    // From the left edge to the icon, or to the text where there is none.
    int left = text.left();
    if (auto* icon = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")); icon && icon->isVisible())
      left = std::min(left, icon->geometry().left());
    const int right = width() - 1 - text.right();
    if (left == right) return;
    QMargins margins = label->contentsMargins();
    if (left > right) margins.setRight(margins.right() + left - right);
    else margins.setLeft(margins.left() + right - left);
    label->setContentsMargins(margins);
    setFixedSize(width() + std::abs(left - right), height());
  }
};

}  // namespace

QString Box_title() { return QStringLiteral("Квелбит"); }

void Show_box(QWidget* parent, const QString& text, bool error) {
  if (text.count(QLatin1Char('\n')) + 1 > Short_lines) {
    Show_long_box(parent, text);
    return;
  }
  Message_box box(error ? QMessageBox::Critical : QMessageBox::NoIcon, Box_title(), text, QMessageBox::Ok,
                  parent);
  box.setTextFormat(Qt::PlainText);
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
  if (form_ != nullptr) form_->Mirror();
  Show_box(form_, To_display(text), true);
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
