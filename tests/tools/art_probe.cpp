// What the game itself says about the things tools/make_art.py copies: where
// the window puts every control that the pictures lie under, and what the
// set-up makes of a map file. The artwork tool stays free of the build; its
// test compares its copies with these lines.
//
// Usage: art_probe layout DATA_FOLDER   one line per control: NAME ELEMENT LEFT TOP WIDTH HEIGHT
//        art_probe map FILE...          per file: "FILE accepted" and 13 lines of 13 costs,
//                                       or "FILE refused MESSAGE"
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "play_tools.h"

namespace {

void Print(const char* name, int element, const kv::Control& c) {
  std::printf("%s %d %d %d %d %d\n", name, element, c.left, c.top, c.width, c.height);
}

// A game set up on the data files of `folder`; false (and a message) when they are refused.
bool Set_up(kv::Game& game, kvrobust::Quiet_host& host, const std::string& folder) {
  host.folder = folder;
  host.seed = 1234;
  if (game.Activate()) return true;
  std::fprintf(stderr, "art_probe: the set-up refused %s: %s\n", folder.c_str(),
               host.fatals.empty() ? "" : host.fatals[0].c_str());
  return false;
}

int Layout(const std::string& folder) {
  kvrobust::Quiet_host host;
  kv::Game game(host);
  if (!Set_up(game, host, folder)) return 1;
  kv::Board& bd = game.bd;
  std::printf("board 0 0 0 %d %d\n", bd.picture_width, bd.picture_height);
  Print("Image1", 0, bd.Image1);
  Print("CMD_up", 0, bd.CMD_up);
  Print("CMD_down", 0, bd.CMD_down);
  Print("LB_upgrade", 0, bd.LB_upgrade);
  for (int k = 1; k <= 6; ++k) Print("Piers", k, bd.Piers[k]);
  for (int s = 1; s <= 4; ++s) Print("LB_Cub_Pl", s, bd.LB_Cub_Pl[s]);
  for (int i = 1; i <= 13; ++i) Print("LB_Location", i, bd.LB_Location[i]);
  for (int s = 1; s <= 3; ++s) Print("LB_Card_bonus", s, bd.LB_Card_bonus[s]);
  for (int k = 1; k <= 6; ++k) Print("Label8", k, bd.Label8[k]);
  for (int k = 1; k <= 7; ++k) Print("Check1", k, bd.Check1[k]);
  // The markers as the set-up lays them out beside the locations.
  for (int e = 1; e <= 48; ++e) Print("LB_bonus", e, bd.LB_bonus[e]);
  // The aeroplane token at every location, as the refresh places it.
  for (int i = 1; i <= kv::Locations; ++i) {
    game.st.plane_loc = i;
    game.Show_all();
    Print("Image_plan", i, bd.Image_plan);
  }
  // The cubes as they line up when all ten show the same value: element
  // 10 * (value - 1) + k is the k-th cube from the quay in that value's row.
  for (int v = 1; v <= 6; ++v) {
    for (int i = 1; i <= 10; ++i) game.st.cube_val[i] = v;
    game.Show_cube();
    for (int k = 1; k <= 10; ++k) Print("LB_Cub", 10 * (v - 1) + k, bd.LB_Cub[k]);
  }

  // The week marker moves only when a day ends: play a week to see its six places.
  kvrobust::Quiet_host week_host;
  kv::Game week(week_host);
  if (!Set_up(week, week_host, folder)) return 1;
  std::set<std::pair<int, int>> seen;
  for (unsigned click = 0; !week.Over() && click < 1'000'000; ++click) {
    const kv::Control& marker = week.bd.LB_week;
    if (seen.insert({marker.left, marker.top}).second) Print("LB_week", week.st.day, marker);
    std::string breach;
    kvrobust::Play_randomly(week, click, 1, breach);
    if (!breach.empty()) {
      std::fprintf(stderr, "art_probe: %s\n", breach.c_str());
      return 1;
    }
  }
  return week.Over() ? 0 : 1;
}

// The map as the set-up reads and checks it, and each leg's cost as a flight reads it.
void Map(const std::string& file) {
  const std::filesystem::path path(file);
  kv::Load_result r = kv::Load_csv(path.parent_path().string(), path.filename().string());
  const std::string fault = r.error.empty() ? kv::Check_map(r.table) : r.error;
  if (!fault.empty()) {
    std::printf("%s refused %s\n", file.c_str(), fault.c_str());
    return;
  }
  std::printf("%s accepted\n", file.c_str());
  for (int f = 1; f <= kv::Locations; ++f) {
    for (int t = 1; t <= kv::Locations; ++t)
      std::printf("%s%ld", t == 1 ? "" : " ", kv::Leading_number(r.table.Field(f + 1, t)));
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "layout" && argc == 3) return Layout(argv[2]);
  if (what == "map" && argc > 2) {
    for (int k = 2; k < argc; ++k) Map(argv[k]);
    return 0;
  }
  std::fprintf(stderr, "usage: art_probe layout DATA_FOLDER | art_probe map FILE...\n");
  return 2;
}
