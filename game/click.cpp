// One entry for every click: the window and the tests both come through here.
#include "game/game.h"

namespace kv {

void Game::Click(Ctl c, int element) {
  if (!activated_ || over_) return;
  const Control* ctl = bd.Find(c, element);
  if (ctl == nullptr || !ctl->visible || !ctl->enabled) return;
  switch (c) {
    case Ctl::Command1: Command1_Click(); break;
    case Ctl::CMD_fuel_ticket: CMD_fuel_ticket_Click(); break;
    case Ctl::CMD_up: CMD_up_Click(); break;
    case Ctl::CMD_down: CMD_down_Click(); break;
    case Ctl::Check1: Check1_Click(element); break;
    case Ctl::Label8: Label8_Click(element); break;
    case Ctl::LB_Location: LB_Location_Click(element); break;
    case Ctl::LB_Card: LB_Card_Click(element); break;  // the templates, element 0, are never shown
    case Ctl::LB_Cub: LB_Cub_Click(element); break;
    case Ctl::Piers: Piers_Click(element); break;
    default: break;  // no handler: the click does nothing
  }
}

}  // namespace kv
