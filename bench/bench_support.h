// A game from the shipped data files in a prepared moment of play, restored
// before every measured click, and a host that answers without a box.
#pragma once
#include <string>

#include "game/game.h"

namespace kvbench {

// Unlike the tests' hosts it keeps no message: a measured day's end would
// otherwise grow a list at every repetition.
struct Null_host : kv::Host {
  std::string folder;
  void Message(const std::string&) override {}
  void Fatal(const std::string&) override {}
  void End_program() override {}
  std::string Program_folder() override { return folder; }
  int Seconds_since_midnight() override { return 36000; }
};

// The flight of day 3 with four passengers aboard (yellow, blue, green, red),
// all going to Skagway, bonus cards 7, 8 and 9 chosen, and a log of a hundred lines.
inline void Prepare_flight(kv::Game& g) {
  g.Activate();
  kv::Game_state& s = g.st;
  s.day = 3;
  s.phase = kv::flight;
  s.n_pass = 4;
  s.cur_pass = 1;
  s.fuel = 7;
  const int colours[4] = {1, 4, 2, 3};
  for (int seat = 1; seat <= 4; ++seat) {
    s.seat_color[seat] = colours[seat - 1];
    g.bd.LB_Cub_Pl[seat].visible = true;
    g.bd.LB_Cub_Pl[seat].back = s.colors[colours[seat - 1]];
    g.Set_seat_dest(seat, 2);
  }
  s.bonus_used.Fill(0);
  s.bonus_used[7] = s.bonus_used[8] = s.bonus_used[9] = 1;
  for (int line = 0; line < 100; ++line) g.Add_log("Пассажир  1 долетел в Destruction Bay\r\n");
  g.Show_all();
}

}  // namespace kvbench
