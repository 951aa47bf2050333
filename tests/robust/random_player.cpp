// Many seeded games played by random clicks, with the rules' invariants
// checked after every click, on the shipped data files and on extreme ones.
// Usage: random_player [GAMES [FOLDER [FIRST_SEED]]]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "play_tools.h"

namespace {

// The game seeds itself from the seconds since midnight.
constexpr int Seeds = 86400;
constexpr int Default_first_seed = 1000;

const char* Names[13] = {"Whitehorse",   "Skagway",        "Muncho Lake", "Destruction Bay", "Tungsten",
                         "Whatson Lake", "Cinnamon Strip", "Dawson City", "June Lake",       "Taco Bar",
                         "Fort Norman",  "Old Crow",       "Inuvik"};
const char* Russian_names[13] = {"Белый Конь", "Скагуэй",   "Озеро Манчо", "Бухта Разрушения", "Вольфрам",
                                 "Озеро Уотсон", "Коричная полоса", "Доусон", "Июньское озеро", "Тако",
                                 "Форт Норман", "Старый Ворон", "Инувик"};

std::string Bonus(std::initializer_list<const char*> codes, const char* caption = "карта") {
  std::string s;
  int i = 1;
  for (const char* code : codes) s += std::to_string(i++) + ";" + code + ";" + caption + "\n";
  return s;
}
const std::initializer_list<const char*> Shipped_codes = {"1", "0", "3", "0", "1", "1", "1", "1", "1"};

std::string Map(int (*cost)(int, int), const char* const* names = Names) {
  std::ostringstream out;
  out << "from";
  for (int t = 1; t <= 13; ++t) out << ';' << names[t - 1];
  out << "\r\n";
  for (int f = 1; f <= 13; ++f) {
    out << names[f - 1];
    for (int t = 1; t <= 13; ++t) out << ';' << cost(f, t);
    out << "\r\n";
  }
  return out.str();
}

// n cards; card c goes to dest(c).
std::string Cards(int n, int (*dest)(int) = [](int c) { return (c - 1) % 13 + 1; },
                  const char* const* names = Names) {
  std::string s;
  for (int c = 1; c <= n; ++c) {
    const int d = dest(c);
    s += std::string(names[d - 1]) + ";" + std::to_string(d) + ";" + std::to_string((c - 1) % 3 + 1) + ";" +
         std::to_string(d) + "\n";
  }
  return s;
}

// Russian text as windows-1251, every line ending in CR LF.
std::string Cp1251_crlf(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c == '\n') out += out.empty() || out.back() != '\r' ? "\r\n" : "\n";
    else if (c < 0x80) out += static_cast<char>(c);
    else {  // two bytes: the Cyrillic letters
      const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
      out += static_cast<char>(cp == 0x401 ? 0xA8 : cp == 0x451 ? 0xB8 : cp - 0x410 + 0xC0);
    }
  }
  return out;
}

const std::string Bom = "\xEF\xBB\xBF";

struct Data_set {
  const char* name;
  std::string folder;
};

std::vector<Data_set> Made_data_sets() {
  using kvrobust::Write_data;
  std::vector<Data_set> sets;
  sets.push_back({"six cards", Write_data("six", Bonus(Shipped_codes), Map([](int f, int t) {
                                            return std::abs(f - t) == 1 ? 2 : 0;
                                          }),
                                          Cards(6))});
  sets.push_back({"one leg per place", Write_data("star", Bonus(Shipped_codes), Map([](int f, int t) {
                                                    return (f == 1) != (t == 1) ? 1 : 0;
                                                  }),
                                                  Cards(100))});
  sets.push_back({"every leg costs 1",
                  Write_data("free", Bonus(Shipped_codes), Map([](int, int) { return 1; }), Cards(39))});
  // Windows-1251 with CR LF; every leg one way round a ring, one long way back
  // to the start; moment codes written otherwise, and codes that never act.
  sets.push_back(
      {"windows-1251, one-way legs",
       Write_data("cp1251", Cp1251_crlf(Bonus({"3", "2", "01", "7", "3.0", " 1", "03", "-1", "1.0"}, "ёлка")),
                  Cp1251_crlf(Map([](int f, int t) { return t == f % 13 + 1 ? 1 + f % 3 : f == 7 && t == 1 ? 5 : 0; },
                                  Russian_names)),
                  Cp1251_crlf(Cards(24, [](int c) { return (c * 5) % 13 + 1; }, Russian_names)))});
  // A byte-order mark before each file; Inuvik has no leg at all and Old Crow
  // none out, yet cards send passengers to both.
  sets.push_back({"byte-order marks, a place with no leg",
                  Write_data("bom", Bom + Bonus({"3", "3", "3", "2", "3", "1", "1", "3", "1"}),
                             Bom + Map([](int f, int t) { return f == t || f >= 12 || t == 13 ? 0 : 2 + (f + t) % 3; }),
                             Bom + Cards(100))});
  return sets;
}

// A whole number from lo to hi written in digits only, or -1.
long Whole(const char* text, long lo, long hi) {
  const std::string s = text;
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return -1;
  const long n = std::stol(s);
  return n >= lo && n <= hi ? n : -1;
}

int Usage() {
  std::fprintf(stderr,
               "usage: random_player [GAMES [FOLDER [FIRST_SEED]]]\n"
               "  GAMES: games per data set, a whole number from 1 (20 when left out)\n"
               "  FOLDER: a folder holding bonus.csv, map.csv and cards.csv, played beside the\n"
               "          data sets made here; - for none\n"
               "  FIRST_SEED: the seed of the first game (%d when left out); game n has the seed\n"
               "              FIRST_SEED + n, and seeds run from 0 to %d\n",
               Default_first_seed, Seeds - 1);
  return 2;
}

struct Outcome {
  std::string refusal;  // the set-up's message when it refused the files
  long clicks = 0;
  std::string fault;  // empty when the game reached its final score with every invariant held
  std::string log;
  int cash = 0;
};

Outcome Play(const std::string& folder, int seed) {
  kvrobust::Quiet_host host;
  host.folder = folder;
  host.seed = seed;
  kv::Game game(host);
  Outcome o;
  if (!game.Activate()) {
    o.refusal = host.fatals.empty() ? "no message said why" : host.fatals.front();
    o.fault = "set-up refused: " + o.refusal;
    return o;
  }
  o.clicks = kvrobust::Play_randomly(game, static_cast<unsigned>(seed), 400000, o.fault);
  if (o.fault.empty() && (!game.Over() || !host.ended)) o.fault = "did not end";
  o.log = game.st.log_text;
  o.cash = game.st.cash;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (argc > 4) return Usage();
  const long games = argc > 1 ? Whole(argv[1], 1, Seeds) : 20;
  const long first = argc > 3 ? Whole(argv[3], 0, Seeds - 1) : Default_first_seed;
  if (games < 0 || first < 0) return Usage();
  if (first + games > Seeds) {
    std::fprintf(stderr, "random_player: %ld games from seed %ld pass the last seed, %d\n", games, first, Seeds - 1);
    return Usage();
  }
  const std::string folder = argc > 2 ? argv[2] : "-";
  if (folder != "-") {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
      std::fprintf(stderr, "random_player: there is no folder %s\n", folder.c_str());
      return 2;
    }
    // Files that the game refuses are the caller's mistake, not a failed game.
    const Outcome o = Play(folder, static_cast<int>(first));
    if (!o.refusal.empty()) {
      std::fprintf(stderr, "random_player: the game refuses the files in %s: %s\n", folder.c_str(), o.refusal.c_str());
      return 2;
    }
  }

  kvrobust::Remove_data_on_signal();
  std::vector<Data_set> sets;
  if (folder != "-") sets.push_back({"the files in FOLDER", folder});
  for (Data_set& s : Made_data_sets()) sets.push_back(std::move(s));

  const bool verbose = std::getenv("KV_VERBOSE") != nullptr;
  long played = 0, failed = 0, clicks = 0;
  for (const Data_set& set : sets) {
    for (long n = 0; n < games; ++n) {
      const int seed = static_cast<int>(first + n);
      Outcome o = Play(set.folder, seed);
      // The same seed gives the same game, once per data set.
      if (n == 0 && o.fault.empty() && (Play(set.folder, seed).log != o.log || o.log.empty()))
        o.fault = "the same seed gave another game";
      ++played;
      clicks += o.clicks;
      if (verbose) std::printf("%s, seed %d: %ld clicks, %d$\n", set.name, seed, o.clicks, o.cash);
      if (!o.fault.empty()) {
        std::printf("%s, seed %d: %s (alone: random_player 1 %s %d)\n", set.name, seed, o.fault.c_str(),
                    folder.c_str(), seed);
        ++failed;
      }
    }
  }
  std::printf("random play: %ld games, %ld clicks, %s\n", played, clicks,
              failed == 0 ? "every invariant held after each click" : "with the faults above");
  std::printf("%ld passed, %ld failed\n", played - failed, failed);
  return failed == 0 ? 0 : 1;
}
