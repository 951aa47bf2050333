// Квелбит: one window, one game. Closing the window ends the program.
#include <QApplication>

#include "app/form1.h"
#include "app/window_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kvapp::Window_host host;
  kvapp::Form1 form(host);
  host.Attach(&form);
  form.show();
  // The set-up of the game runs on the window's first activation, or once it
  // is shown where the desktop does not activate it.
  form.activateWindow();
  return app.exec();
}
