// The game window. It owns the game, builds one widget per control of the
// board model, copies the model onto the widgets and sends every click to the
// game. It holds no rule and no game state of its own.
#pragma once
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "app/pictures.h"
#include "game/game.h"

namespace kvapp {

class Form1 : public QWidget {
  Q_OBJECT
 public:
  // The pictures are read from the host's program folder.
  explicit Form1(kv::Host& host, QWidget* parent = nullptr);

  kv::Game& Game() { return game_; }
  // Copies the board model onto the widgets: only what changed since the last copy.
  void Mirror();
  // The widget that shows element `element` of control `id`, or nullptr.
  QWidget* Widget_of(kv::Ctl id, int element) const;
  // True once the set-up has ended, whether the first activation or the
  // first showing ran it.
  bool Set_up() const { return set_up_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  struct Entry {
    kv::Control* model;
    QWidget* widget;
    kv::Control shown;  // what the widget shows now
  };
  QWidget* Make_widget(const kv::Control& c);
  void Apply(Entry& e, bool all);
  void Restack();
  // Sets up the game, once: at the window's first activation or its first
  // showing, whichever comes first.
  void Set_up_game();
  void Clicked(kv::Ctl id, int element);
  void Log_edited(const QString& text);
  QString Board_picture() const;

  kv::Host& host_;
  kv::Game game_;
  Picture_loader pictures_;
  std::vector<Entry> entries_;
  QPixmap board_;
  qreal board_dpr_ = 0;
  bool setting_up_ = false;
  bool set_up_ = false;
};

// The game's text as the widgets show it: a carriage return and line feed is one line break.
QString To_display(const std::string& text);
// A colour of the game (blue-green-red) as Qt's colour.
QColor To_qcolor(kv::Colour c);
// The font that a control names: its family, or the free family that stands in
// for it, at the nearest pixel size for its points at 96 dots per inch.
QFont To_qfont(const kv::Font& f);

}  // namespace kvapp
