// Starts, shows one window and ends as soon as it has been painted once: the
// game's window ("game") or a bare window with one label ("bare"), so that
// tools/bench_startup.py can time whole processes of both.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstring>

#include "app/form1.h"
#include "app/window_host.h"

namespace {

class First_paint : public QObject {
 public:
  // The game's window counts once its game has been set up and painted.
  explicit First_paint(const kvapp::Form1* form = nullptr) : form_(form) {}
  void Watch(const kvapp::Form1* form) { form_ = form; }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && !done_ && (form_ == nullptr || form_->Set_up())) {
      done_ = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(o, e);
  }

 private:
  const kvapp::Form1* form_;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  First_paint watch;
  const bool game = argc > 1 && std::strcmp(argv[1], "game") == 0;
  if (game) {
    static kvapp::Window_host host;
    auto* form = new kvapp::Form1(host);
    host.Attach(form);
    watch.Watch(form);
    form->installEventFilter(&watch);
    form->show();
    form->activateWindow();
  } else {
    auto* label = new QLabel("Квелбит");
    label->resize(1320, 801);
    label->installEventFilter(&watch);
    label->show();
  }
  return app.exec();
}
