/*
 * Builds small data files for the tests, writes each set into its own temporary folder and starts
 * a game on them. It also provides helpers that drive the game through clicks. Write_files asks
 * Data_folders for a fresh path; that listener lazily creates one root folder per test and removes
 * it when the test ends or the process exits. New_game puts the folder and seed into the fake host
 * before activating the game. Click checks the game's invariants after every click, so each helper
 * built on it checks them too.
 */
#include "fixture.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace kvtest {

namespace {

const char* Names[13] = {"Whitehorse",     "Skagway",     "Muncho Lake", "Destruction Bay", "Tungsten",
                         "Whatson Lake",   "Cinnamon Strip", "Dawson City", "June Lake",   "Taco Bar",
                         "Fort Norman",    "Old Crow",    "Inuvik"};

}  // namespace

std::string Map_csv(std::initializer_list<std::initializer_list<int>> legs) {
  // Indices 1 to 13 are used, and pairs with no leg stay 0. A leg {f, t, c} is written in both
  // directions, and a leg from a place to itself sets the diagonal.
  int cost[14][14] = {};
  for (const auto& leg : legs) {
    auto it = leg.begin();
    const int f = it[0], t = it[1], c = it[2];
    cost[f][t] = cost[t][f] = c;
  }
  std::ostringstream out;
  out << "from";
  // The output is a header row of place names, then one row per place with its costs, all
  // separated by semicolons.
  for (int t = 1; t <= 13; ++t) out << ';' << Names[t - 1];
  out << '\n';
  for (int f = 1; f <= 13; ++f) {
    out << Names[f - 1];
    for (int t = 1; t <= 13; ++t) out << ';' << cost[f][t];
    out << '\n';
  }
  return out.str();
}

Files Small_files() {
  Files f;
  const int codes[9] = {1, 0, 3, 0, 1, 1, 1, 1, 1};
  for (int i = 1; i <= 9; ++i) f.bonus += std::to_string(i) + ";" + std::to_string(codes[i - 1]) + ";Карта " + std::to_string(i) + "\n";
  f.map = Map_csv({{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 6, 1}, {6, 7, 1},
                   {7, 8, 1}, {8, 9, 1}, {9, 10, 1}, {10, 11, 1}, {11, 12, 1}, {12, 13, 1}});
  for (int c = 1; c <= 12; ++c) {
    // Kinds cycle 1, 2, 3: card 5 gives (4 % 3) + 1 = 2.
    const int kind = (c - 1) % 3 + 1;
    f.cards += std::string(Names[c - 1]) + ";" + std::to_string(c) + ";" + std::to_string(kind) + ";" +
               std::to_string(c) + "\n";
  }
  return f;
}

namespace {

namespace fs = std::filesystem;

// The data folders of the test that runs, in one folder of this process's own
// under the temporary folder; it goes when the test ends, passed or failed.
class Data_folders : public testing::EmptyTestEventListener {
 public:
  // The root is created on first use in a test with mkdtemp, which replaces the X's with a unique
  // suffix. count_ is never reset, so subfolder numbers never repeat across tests.
  fs::path Next() {
    if (root_.empty()) {
      std::string pattern = (fs::temp_directory_path() / "kvelbit-test-XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr)
        throw fs::filesystem_error("no folder for the data files", pattern,
                                   std::error_code(errno, std::generic_category()));
      root_ = pattern;
    }
    // Only the path is made here; Write_files creates the folder.
    return root_ / std::to_string(++count_);
  }
  // Remove clears root_, so the first Next of the following test makes a new root.
  void OnTestEnd(const testing::TestInfo&) override { Remove(); }
  // And at exit, for folders made outside any test.
  ~Data_folders() override { Remove(); }

 private:
  void Remove() {
    if (root_.empty()) return;
    std::error_code ec;
    // The error_code overload reports failure instead of throwing, so a failed removal only prints
    // a line.
    fs::remove_all(root_, ec);
    if (ec) std::cerr << "cannot remove " << root_ << ": " << ec.message() << '\n';
    root_.clear();
  }
  fs::path root_;
  int count_ = 0;
};

// Google Test owns and deletes the listeners given to it.
Data_folders& The_data_folders() {
  // Made once, on the first call, and handed to Google Test, which deletes it; the static pointer
  // only gives access.
  static Data_folders* folders = [] {
    auto* f = new Data_folders;
    testing::UnitTest::GetInstance()->listeners().Append(f);
    return f;
  }();
  return *folders;
}
// Listening from the start, before the first test.
[[maybe_unused]] const bool listening = (The_data_folders(), true);

}  // namespace

std::string Write_files(const Files& f) {
  const fs::path dir = The_data_folders().Next();
  fs::create_directory(dir);
  const std::pair<const char*, const std::string*> files[] = {
      {"bonus.csv", &f.bonus}, {"map.csv", &f.map}, {"cards.csv", &f.cards}};
  for (const auto& [name, text] : files) {
    // Missing writes nothing, so the game finds no file of that name.
    if (*text == Missing) continue;
    // A folder stands where the file is expected.
    if (*text == A_folder) fs::create_directory(dir / name);
    // The process's own memory read from offset 0, which is never mapped: the
    // read fails even for root, whom file permissions do not stop.
    else if (*text == Unreadable) fs::create_symlink("/proc/self/mem", dir / name);
    else std::ofstream(dir / name, std::ios::binary) << *text;
  }
  return dir.string();
}

std::unique_ptr<Test_game> New_game(const Files& f, int seed) {
  auto g = std::make_unique<Test_game>();
  // The game asks the host for its folder and seed, so both must be set before Activate.
  g->host.folder = Write_files(f);
  g->host.seed = seed;
  // On failure, the first fatal message the host recorded is printed with the expectation.
  EXPECT_TRUE(g->game.Activate()) << (g->host.fatals.empty() ? "" : g->host.fatals[0]);
  return g;
}

void Test_game::Click(kv::Ctl c, int element) {
  game.Click(c, element);
  // Check_invariants returns an empty string when no rule is broken; otherwise the text is
  // reported together with the clicked control.
  const std::string breach = game.Check_invariants();
  EXPECT_EQ(breach, "") << "after a click on " << kv::Ctl_name(c) << "(" << element << ")";
}

void Test_game::Board(int pier, std::initializer_list<int> cubes) {
  // The pier click comes first; the cube values and captions are then set by hand, and Show_cube
  // redraws the cubes from them.
  Click(kv::Ctl::Piers, pier);
  for (int i : cubes) {
    st.cube_val[i] = pier;
    bd.LB_Cub[i].caption = std::to_string(pier);
  }
  game.Show_cube();
  for (int i : cubes) {
    // Each cube gets two clicks, as the boarding tests use to board a single cube.
    Click(kv::Ctl::LB_Cub, i);
    Click(kv::Ctl::LB_Cub, i);
  }
}

void Test_game::To_tickets(int pier, std::initializer_list<int> cubes) {
  Board(pier, cubes);
  Click(kv::Ctl::Command1);
}

void Test_game::Choose_bonus(std::initializer_list<int> cards) {
  // Every choice is cleared first, so only the listed cards end with 1.
  st.bonus_used.Fill(0);
  for (int c : cards) st.bonus_used[c] = 1;
}

void Test_game::Set_hand(std::initializer_list<int> cards) {
  // Every card goes out of play, then only the listed ones are marked as in hand. Mix_cards then
  // rebuilds the deck from the others, leaving the hand cards out, as the deck tests check.
  for (int c = 1; c <= st.n_cards; ++c) st.card_state[c] = 0;
  st.hand.Fill(0);
  int k = 1;
  for (int c : cards) {
    st.hand[k++] = c;
    st.card_state[c] = 2;
  }
  game.Mix_cards();
  game.Show_all();
}

}  // namespace kvtest
