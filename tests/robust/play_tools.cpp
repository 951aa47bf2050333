#include "play_tools.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <system_error>

namespace kvrobust {

namespace {

namespace fs = std::filesystem;

// What a signal handler removes, laid down beforehand as plain text, since
// the handler may do no more than unlink and rmdir. Removed last in, first
// out: the scratch folder comes first, each data set's folder before its files.
constexpr int Max_doomed = 256;
constexpr std::size_t Path_room = 1024;
char doomed[Max_doomed][Path_room];
volatile std::sig_atomic_t doomed_count = 0;

void Doom(const fs::path& p) {
  const std::string s = p.string();
  if (doomed_count >= Max_doomed || s.size() >= Path_room) return;  // still removed at a normal exit
  std::memcpy(doomed[doomed_count], s.c_str(), s.size() + 1);
  doomed_count = doomed_count + 1;
}

extern "C" void Remove_and_end(int sig) {
  for (int i = doomed_count - 1; i >= 0; --i)
    if (::unlink(doomed[i]) != 0) ::rmdir(doomed[i]);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

const char* const Data_files[] = {"bonus.csv", "map.csv", "cards.csv"};

// This process's own folder under the temporary folder, gone at exit.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "kvelbit-play-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw fs::filesystem_error("no scratch folder", pattern, std::error_code(errno, std::generic_category()));
    root_ = pattern;
    Doom(root_);
  }
  ~Scratch() {
    doomed_count = 0;
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The folder of a data set, made at its first use.
  fs::path Folder(const std::string& name) {
    const fs::path dir = root_ / name;
    if (names_.insert(name).second) {
      fs::create_directory(dir);
      Doom(dir);
      for (const char* f : Data_files) Doom(dir / f);
    }
    return dir;
  }

 private:
  fs::path root_;
  std::set<std::string> names_;
};

Scratch& The_scratch() {
  static Scratch scratch;
  return scratch;
}

}  // namespace

std::string Write_data(const std::string& name, const std::string& bonus, const std::string& map,
                       const std::string& cards) {
  const fs::path dir = The_scratch().Folder(name);
  const std::string* texts[] = {&bonus, &map, &cards};
  for (int k = 0; k < 3; ++k) std::ofstream(dir / Data_files[k], std::ios::binary) << *texts[k];
  return dir.string();
}

void Remove_data_on_signal() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, Remove_and_end);
}
std::string Click_and_check(kv::Game& game, kv::Ctl c, int e) {
  game.Click(c, e);
  std::string breach = game.Check_invariants();
  if (!breach.empty()) breach += std::string(" after a click on ") + kv::Ctl_name(c) + "(" + std::to_string(e) + ")";
  return breach;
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
    breach = Click_and_check(game, c, e);
    ++clicks;
    if (!breach.empty()) break;
    if (pick(1, 50) == 1) {  // the player types in the log
      game.Set_log_text(game.st.log_text + "заметка");
      breach = game.Check_invariants();
      if (!breach.empty()) {
        breach += " after the player typed in the log";
        break;
      }
    }
  }
  return clicks;
}

}  // namespace kvrobust
