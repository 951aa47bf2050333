#include "play_tools.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace kvrobust {

std::string Write_data(const std::string& name, const std::string& bonus, const std::string& map,
                       const std::string& cards) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("kvelbit-" + std::to_string(::getpid()) + "-" + name);
  fs::create_directories(dir);
  std::ofstream(dir / "bonus.csv", std::ios::binary) << bonus;
  std::ofstream(dir / "map.csv", std::ios::binary) << map;
  std::ofstream(dir / "cards.csv", std::ios::binary) << cards;
  return dir.string();
}

long Play_randomly(kv::Game& game, unsigned seed, long max_clicks, std::string& breach) {
  using kv::Ctl;
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const Ctl every[] = {Ctl::Form1,  Ctl::Command1,     Ctl::CMD_fuel_ticket, Ctl::CMD_up,     Ctl::CMD_down,
                       Ctl::Text1,  Ctl::Check1,       Ctl::Label8,          Ctl::LB_upgrade, Ctl::LB_Cash,
                       Ctl::Label9, Ctl::LB_Cub_Total, Ctl::LB_Card_bonus,   Ctl::LB_Card,    Ctl::LB_Cub,
                       Ctl::LB_bonus, Ctl::LB_Cub_Pl,  Ctl::Piers,           Ctl::LB_Location, Ctl::LB_week,
                       Ctl::Image_plan, Ctl::Image1,   Ctl::Line17};
  long clicks = 0;
  while (!game.Over() && clicks < max_clicks) {
    const int roll = pick(1, 100);
    Ctl c;
    int e = 0;
    // Weighted so that a day moves on, yet every control is clicked in every phase.
    if (roll <= 22) c = Ctl::Command1;
    else if (roll <= 42) {
      c = Ctl::LB_Cub;
      e = game.st.sel_cube != 0 && pick(0, 1) ? game.st.sel_cube : pick(1, 10);
    } else if (roll <= 52) c = Ctl::Piers, e = pick(1, 6);
    else if (roll <= 64) c = Ctl::LB_Location, e = pick(1, 13);
    else if (roll <= 76) c = Ctl::LB_Card, e = pick(1, 15);
    else if (roll <= 80) c = Ctl::Check1, e = pick(1, 7);
    else if (roll <= 84) c = Ctl::Label8, e = pick(1, 6);
    else if (roll <= 88) c = pick(0, 1) ? Ctl::CMD_up : Ctl::CMD_down;
    else if (roll <= 92) c = Ctl::CMD_fuel_ticket;
    else c = every[pick(0, static_cast<int>(std::size(every)) - 1)], e = pick(-2, 50);
    game.Click(c, e);
    ++clicks;
    if (pick(1, 50) == 1) game.Set_log_text(game.st.log_text + "заметка");  // the player types
    breach = game.Check_invariants();
    if (!breach.empty()) {
      breach += std::string(" after a click on ") + kv::Ctl_name(c) + "(" + std::to_string(e) + ")";
      break;
    }
  }
  return clicks;
}

}  // namespace kvrobust
