// What the game needs from the platform, given by the window: modal message
// boxes that show the board as the rules have written it so far, the program's
// folder, the clock, and the end of the program.
#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "game/host.h"

class QLabel;
class QWidget;

namespace kvapp {

class Form1;

class Window_host : public kv::Host {
 public:
  // How the program ends, with its exit status.
  using Ender = std::function<void(int status)>;

  // An empty folder: the executable's own. No seed: the time of day. No ender:
  // the application's event loop ends with the status.
  explicit Window_host(std::string folder = {}, std::optional<int> seed = {}, Ender end = {});
  // The window whose board is brought up to date before each box, and that owns the boxes.
  void Attach(Form1* form) { form_ = form; }

  void Message(const std::string& text) override;
  void Fatal(const std::string& text) override;
  void End_program() override;
  std::string Program_folder() override;
  int Seconds_since_midnight() override;

 private:
  std::string folder_;
  std::optional<int> seed_;
  Ender end_;
  Form1* form_ = nullptr;
};

// The title of the game's message boxes.
QString Box_title();

// The game's box for a short message: the title, the text, one OK button
// (Enter and Escape close the box too), the error icon on a refusal, and the
// same margin on every side. No line break falls inside `unbreakable` where
// the text holds it.
class Message_box : public QDialog {
  Q_OBJECT
 public:
  Message_box(QWidget* parent, const QString& text, bool error, const QString& unbreakable = {});
  const QString& Text() const { return text_; }
  bool Error() const { return icon_ != nullptr; }
  // The label that shows the text, and the one that shows the icon (nullptr without).
  QLabel* Text_label() const { return label_; }
  QLabel* Icon_label() const { return icon_; }

 private:
  QString text_;
  QLabel* label_ = nullptr;
  QLabel* icon_ = nullptr;
};

// A modal box with the text and one OK button; returns when it is closed. A
// text of many lines (the day's log) or a very long one scrolls inside a box
// that fits the screen.
void Show_box(QWidget* parent, const QString& text, bool error, const QString& unbreakable = {});

}  // namespace kvapp
