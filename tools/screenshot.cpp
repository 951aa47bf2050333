// Draws the README's picture: the window offscreen, a few clicks into the
// first day, saved as a PNG. Usage: screenshot OUTPUT.png
#include <QApplication>
#include <QPixmap>

#include "app/form1.h"
#include "app/window_host.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  // The program's own host with a fixed time of day, so that the picture
  // shows the same game at every run. None of the clicks below opens a box.
  kvapp::Window_host host({}, 43210);
  kvapp::Form1 form(host);
  host.Attach(&form);
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  // Shown, the window has set up the game.
  if (!form.Set_up()) return 1;
  kv::Game& g = form.Game();

  // The pier with the most cubes, its cubes aboard, and the first ticket.
  int count[7] = {};
  for (int i = 1; i <= 10; ++i) count[g.st.cube_val[i]] += 1;
  int pier = 1;
  for (int v = 2; v <= 6; ++v)
    if (count[v] > count[pier]) pier = v;
  g.Click(kv::Ctl::Piers, pier);
  for (int i = 1; i <= 10; ++i) {
    if (g.st.cube_val[i] != pier) continue;
    g.Click(kv::Ctl::LB_Cub, i);
    g.Click(kv::Ctl::LB_Cub, i);
  }
  g.Click(kv::Ctl::Command1, 0);
  g.Click(kv::Ctl::LB_Card, 2);
  form.Mirror();
  QApplication::processEvents();
  return form.grab().save(argv[1]) ? 0 : 1;
}
