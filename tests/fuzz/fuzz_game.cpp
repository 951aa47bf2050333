// Any bytes as the three data files. The set-up must start a game exactly
// when the files pass the check, and a game that starts must hold its
// invariants after every click and reach the final score when it is played
// as a player would, with stray clicks among the purposeful ones.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "play_tools.h"
#include "tables/csv_table.h"

namespace {

// The counts of games, told at exit.
struct Run {
  long games = 0;
  long finished = 0;
  long clicks = 0;
  ~Run() {
    std::fprintf(stderr, "fuzz_game: %ld games started, %ld reached the final score, %ld clicks\n", games, finished,
                 clicks);
  }
};

Run& The_run() {
  static Run run;
  return run;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz_game: %s\n", what.c_str());
  std::abort();
}

// A game that is played sensibly ends on the sixth evening; 3000 clicks is
// several times what that takes.
constexpr long Click_limit = 3000;

// A click that moves the day on, as a player who knows the rules makes it.
std::pair<kv::Ctl, int> Purposeful_click(const kv::Game_state& s, std::mt19937& rng) {
  using kv::Ctl;
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const auto held_slot = [&] {
    int slots[kv::Hand_slots + 1], n = 0;
    for (int k = 1; k <= kv::Hand_slots; ++k)
      if (s.hand[k] != 0) slots[n++] = k;
    return n == 0 ? 1 : slots[pick(0, n - 1)];
  };
  switch (s.phase) {
    case kv::boarding: {
      if (s.pier == 0) return {Ctl::Piers, pick(1, 6)};
      if (s.sel_cube != 0) {
        // A selected cube boards when clicked again; otherwise it is turned towards the pier.
        if (s.cube_val[s.sel_cube] == s.pier || s.cash == 0 || s.seat_color[1] != 0) return {Ctl::LB_Cub, s.sel_cube};
        return {Ctl::CMD_down, 0};
      }
      if (s.seat_color[kv::Seats] == 0) {
        for (int i = 1; i <= 10; ++i) {
          const bool same_colour = s.pier == 3 || s.upg4 == 1 || s.cube_color[i] == s.first_color;
          if (s.cube_val[i] == s.pier && (s.n_pass == 1 || same_colour)) return {Ctl::LB_Cub, i};
        }
      }
      if (s.seat_color[1] == 0 && s.cash > 0) {
        for (int i = pick(1, 10), n = 0; n < 10; ++n, i = i % 10 + 1)
          if (s.cube_val[i] != 0) return {Ctl::LB_Cub, i};
      }
      return {Ctl::Command1, 0};
    }
    case kv::tickets:
      return pick(0, 2) == 0 ? std::pair{Ctl::LB_Card, held_slot()} : std::pair{Ctl::Command1, 0};
    case kv::map_choice:
      return {Ctl::LB_Location, pick(1, kv::Locations)};
    case kv::flight: {
      const int seat = pick(1, kv::Seats);
      if (s.seat_dest[seat] != 0 && s.seat_dest[seat] != s.plane_loc && pick(0, 3) != 0)
        return {Ctl::LB_Location, s.seat_dest[seat]};
      return pick(0, 2) == 0 ? std::pair{Ctl::LB_Location, pick(1, kv::Locations)} : std::pair{Ctl::Command1, 0};
    }
    default: {  // discarding, or trading cards for fuel
      if (s.ticket_mode) return pick(0, 1) ? std::pair{Ctl::LB_Card, held_slot()} : std::pair{Ctl::CMD_fuel_ticket, 0};
      int in_hand = 0;
      for (int k = 1; k <= kv::Hand_slots; ++k) in_hand += s.hand[k] != 0;
      return in_hand > s.hand_limit ? std::pair{Ctl::LB_Card, held_slot()} : std::pair{Ctl::Command1, 0};
    }
  }
}

// Plays until the final score or the click limit; one click in four is a
// stray one from the random player. Every click is followed by the check.
// Returns the number of clicks.
long Play_to_the_end(kv::Game& game, unsigned seed) {
  std::mt19937 rng(seed);
  std::string breach;
  long clicks = 0;
  for (; !game.Over() && clicks < Click_limit; ++clicks) {
    if (rng() % 4 == 0) {
      kvrobust::Play_randomly(game, static_cast<unsigned>(rng()), 1, breach);
    } else {
      const auto [c, e] = Purposeful_click(game.st, rng);
      breach = kvrobust::Click_and_check(game, c, e);
    }
    if (!breach.empty()) Fail("invariant broken: " + breach);
  }
  return clicks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The input holds the three files one after another, separated by NUL bytes.
  const char* names[3] = {"bonus.csv", "map.csv", "cards.csv"};
  std::string (*checks[3])(const kv::Csv_table&) = {kv::Check_bonus, kv::Check_map, kv::Check_cards};
  Run& run = The_run();
  bool valid = true;
  std::string parts[3];
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t end = k < 2 ? std::min(input.find('\0', at), input.size()) : input.size();
    parts[k] = input.substr(at, end - at);
    at = std::min(end + 1, input.size());
    const kv::Load_result r = kv::Csv_from_bytes(parts[k], names[k]);
    valid = valid && r.error.empty() && checks[k](r.table).empty();
  }

  kvrobust::Quiet_host host;
  // Written into the one folder of this process, removed at exit.
  host.folder = kvrobust::Write_data("fuzz", parts[0], parts[1], parts[2]);
  host.seed = static_cast<int>(std::hash<std::string>{}(input) % 86'400);  // a second of the day
  kv::Game game(host);
  const bool started = game.Activate();
  if (started != valid)
    Fail(valid ? "the set-up refused files that pass the check: " + (host.fatals.empty() ? "" : host.fatals[0])
               : "the set-up started a game on files that fail the check");
  if (!started) return 0;

  ++run.games;
  run.clicks += Play_to_the_end(game, static_cast<unsigned>(host.seed));
  // Every phase has a way on, so a game that does not end is locked.
  if (!game.Over()) Fail("the game did not reach the final score in " + std::to_string(Click_limit) + " clicks");
  if (!host.ended) Fail("the final score did not end the program");
  ++run.finished;
  return 0;
}
