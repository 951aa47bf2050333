// Many seeded games played by random clicks, with the rules' invariants
// checked after every click, on the shipped data files and on extreme ones.
// Usage: random_player [GAMES [ASSETS_FOLDER]]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "play_tools.h"

namespace {

const char* Names[13] = {"Whitehorse",   "Skagway",        "Muncho Lake", "Destruction Bay", "Tungsten",
                         "Whatson Lake", "Cinnamon Strip", "Dawson City", "June Lake",       "Taco Bar",
                         "Fort Norman",  "Old Crow",       "Inuvik"};

std::string Bonus() {
  std::string s;
  const int codes[9] = {1, 0, 3, 0, 1, 1, 1, 1, 1};
  for (int i = 1; i <= 9; ++i) s += std::to_string(i) + ";" + std::to_string(codes[i - 1]) + ";карта\n";
  return s;
}

std::string Map(int (*cost)(int, int)) {
  std::ostringstream out;
  out << "from";
  for (int t = 1; t <= 13; ++t) out << ';' << Names[t - 1];
  out << "\r\n";
  for (int f = 1; f <= 13; ++f) {
    out << Names[f - 1];
    for (int t = 1; t <= 13; ++t) out << ';' << cost(f, t);
    out << "\r\n";
  }
  return out.str();
}

std::string Cards(int n) {
  std::string s;
  for (int c = 1; c <= n; ++c) {
    const int dest = (c - 1) % 13 + 1;
    s += std::string(Names[dest - 1]) + ";" + std::to_string(dest) + ";" + std::to_string((c - 1) % 3 + 1) + ";" +
         std::to_string(dest) + "\n";
  }
  return s;
}

struct Fixture {
  const char* name;
  std::string folder;
};

// A count of games: digits only, from 1 to a million; 0 when it is not one.
int Games(const char* text) {
  const std::string s = text;
  if (s.empty() || s.size() > 7 || s.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int n = std::stoi(s);
  return n <= 1'000'000 ? n : 0;
}

bool Has_data_files(const std::string& folder) {
  namespace fs = std::filesystem;
  for (const char* f : {"bonus.csv", "map.csv", "cards.csv"}) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(folder) / f, ec)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int games = argc > 1 ? Games(argv[1]) : 20;
  if (argc > 3 || games == 0 || (argc > 2 && !Has_data_files(argv[2]))) {
    std::fprintf(stderr,
                 "usage: random_player [GAMES [FOLDER]]\n"
                 "  GAMES: games per data set, a whole number from 1 (20 when left out)\n"
                 "  FOLDER: a folder holding bonus.csv, map.csv and cards.csv\n");
    return 2;
  }
  std::vector<Fixture> fixtures;
  if (argc > 2) fixtures.push_back({"shipped files", argv[2]});
  fixtures.push_back({"six cards", kvrobust::Write_data("six", Bonus(), Map([](int f, int t) {
                                                          return std::abs(f - t) == 1 ? 2 : 0;
                                                        }),
                                                        Cards(6))});
  fixtures.push_back({"one leg per place", kvrobust::Write_data("star", Bonus(), Map([](int f, int t) {
                                                                  return (f == 1) != (t == 1) ? 1 : 0;
                                                                }),
                                                                Cards(100))});
  fixtures.push_back({"every leg costs 1", kvrobust::Write_data("free", Bonus(), Map([](int, int) { return 1; }),
                                                                Cards(39))});

  long total_clicks = 0, total_games = 0, failed = 0;
  for (const Fixture& f : fixtures) {
    for (int n = 0; n < games; ++n) {
      kvrobust::Quiet_host host;
      host.folder = f.folder;
      host.seed = 1000 + n;
      kv::Game game(host);
      if (!game.Activate()) {
        std::printf("%s: set-up refused: %s\n", f.name, host.messages.empty() ? "" : host.messages[0].c_str());
        ++failed;
        continue;
      }
      std::string breach;
      const long clicks = kvrobust::Play_randomly(game, 77 + n, 400000, breach);
      total_clicks += clicks;
      ++total_games;
      if (std::getenv("KV_VERBOSE")) std::printf("%s, game %d: %ld clicks\n", f.name, n, clicks);
      if (!breach.empty() || !game.Over() || !host.ended) {
        std::printf("%s, game %d: %s\n", f.name, n, breach.empty() ? "did not end" : breach.c_str());
        ++failed;
      }
    }
    // The same seed gives the same game.
    std::string logs[2];
    for (auto& log : logs) {
      kvrobust::Quiet_host host;
      host.folder = f.folder;
      host.seed = 4321;
      kv::Game game(host);
      game.Activate();
      std::string breach;
      kvrobust::Play_randomly(game, 5, 400000, breach);
      log = game.st.log_text;
    }
    if (logs[0] != logs[1] || logs[0].empty()) {
      std::printf("%s: one seed gave two different games\n", f.name);
      ++failed;
    }
  }
  std::printf("random play: %ld games, %ld clicks, every invariant held after each click\n", total_games,
              total_clicks);
  std::printf("%ld passed, %ld failed\n", total_games - failed, failed);
  return failed == 0 ? 0 : 1;
}
