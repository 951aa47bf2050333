// One game: every value the rules read and write between two clicks.
#pragma once
#include <cstdint>
#include <string>

#include "base/one_based.h"
#include "tables/csv_table.h"

namespace kv {

enum Phase { boarding = 1, tickets = 2, flight = 3, discard = 8, map_choice = 9 };

// Moment codes of the bonus cards.
constexpr int after_delivery = 1;
constexpr int flight_end = 3;

constexpr int Max_cards = 100;
constexpr int Hand_slots = 15;
constexpr int Seats = 4;
constexpr int Locations = 13;

struct Game_state {
  int phase = 0;
  int n_pass = 0;  // while boarding the next seat to fill; afterwards the passengers aboard
  int cash = 0;
  int pier = 0;
  int first_color = 0;
  int n_cards = 0;
  int deck_pos = 0;
  int cur_pass = 0;
  int best_city = 0;
  int day = 0;
  Csv_table map_tab;
  int fuel = 0;
  int fuel_plus = 0;    // gauge 2
  int ticket_fuel = 0;  // gauge 3
  int hand_limit = 0;   // gauge 4
  int draw_count = 0;   // gauge 5
  int xmas_bonus = 0;   // gauge 6
  int upg1 = 0, upg2 = 0, upg3 = 0, upg4 = 0, upg5 = 0, upg6 = 0, upg7 = 0;
  int upgrades = 0;
  bool ticket_mode = false;  // trading hand cards for fuel
  int ticket_used = 0;
  int flown = 0;
  bool last_marker = false;
  One_based<int, 1, 5> got_color;
  One_based<std::uint32_t, 1, 5> colors;
  One_based<int, 1, 10> cube_color;
  One_based<int, 1, 10> cube_val;
  int sel_cube = 0;
  int free_turns = 0;
  One_based<int, 1, Max_cards> card_state;  // 0 discarded, 1 deck, 2 hand, 3 assigned
  Csv_table cards_tab;
  One_based<int, 1, Max_cards> deck;
  One_based<int, 1, Hand_slots> hand;
  One_based<int, 1, Hand_slots> card_pass;
  One_based<One_based<int, 1, 4>, 1, Locations> markers;
  One_based<int, 1, Locations> visited;
  One_based<int, 1, 6> color_count;
  Csv_table bonus_tab;
  One_based<int, 1, 9> bonus_used;
  int plane_loc = 0;
  One_based<int, 1, Seats> seat_color;
  One_based<int, 1, Seats> seat_dest;
  One_based<bool, 1, Hand_slots> card_crossed;
  std::string log_text;

  // The switch field of element k (1 to 7).
  int& upg(int k);
  int upg(int k) const;
};

// A location's worth when a passenger is delivered there.
inline int Town_value(int loc) { return loc <= 11 ? loc : 2 * loc - 10; }

// A number joined into a caption or a log line: one leading blank when not negative.
std::string Num(int n);

}  // namespace kv
