// Shared by the random player and the fuzz target: data folders made on the
// spot, a host that answers every box at once, and random clicks.
#pragma once
#include <string>
#include <vector>

#include "game/game.h"

namespace kvrobust {

struct Quiet_host : kv::Host {
  std::string folder;
  int seed = 0;
  std::vector<std::string> messages;
  std::vector<std::string> fatals;  // the refusals, which end the program
  bool ended = false;
  void Message(const std::string& text) override { messages.push_back(text); }
  void Fatal(const std::string& text) override { fatals.push_back(text); }
  void End_program() override { ended = true; }
  std::string Program_folder() override { return folder; }
  int Seconds_since_midnight() override { return seed; }
};

// Writes the three files into the folder `name` inside this process's own
// scratch folder, made under the system's temporary folder at the first call
// and removed with everything in it when the process exits. Writing the same
// name again replaces the files.
std::string Write_data(const std::string& name, const std::string& bonus, const std::string& map,
                       const std::string& cards);

// The scratch folder goes also when the process is interrupted, terminated or
// hung up; for a program that owns those signals (the fuzzer keeps its own).
void Remove_data_on_signal();

// One click, then the invariant check: the breach, with the click that made
// it, or empty when every invariant holds.
std::string Click_and_check(kv::Game& game, kv::Ctl c, int e);

// Clicks at random until the game ends or max_clicks have been made. Every
// click is followed by the invariant check; the first breach is returned in
// `breach` (empty when none). Returns the number of clicks made.
long Play_randomly(kv::Game& game, unsigned seed, long max_clicks, std::string& breach);

}  // namespace kvrobust
