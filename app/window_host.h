// What the game needs from the platform, given by the window: modal message
// boxes that show the board as the rules have written it so far, the program's
// folder, the clock, and the end of the program.
#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "game/host.h"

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

// A modal box with the text and one OK button; returns when it is closed. A
// text of many lines (the day's log) scrolls inside a box that fits the screen.
void Show_box(QWidget* parent, const QString& text, bool error);

}  // namespace kvapp
