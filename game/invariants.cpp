// What must hold after every click; the tests and the random player ask for it.
#include <sstream>
#include <vector>

#include "game/game.h"

namespace kv {

namespace {

// Keeps only the first failed check's text; later failures leave it untouched, so the result names
// the first breach in check order.
struct Breach {
  std::ostringstream out;
  // The words are only put together when the check fails: this runs after every click.
  bool Check(bool ok, const char* what, int number = 0) {
    // tellp() of 0 means nothing has been written yet; a number of 0 is not appended.
    if (!ok && out.tellp() == 0) {
      out << what;
      if (number != 0) out << ' ' << number;
    }
    return ok;
  }
};

// Both ends inclusive.
bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// Every check runs even after one fails; the result is empty only when all passed, and always
// empty before activation or once the game is over.
std::string Game::Check_invariants() const {
  Breach b;
  if (!activated_) return "";
  if (over_) return "";  // after the final score, or a set-up that refused its files
  const Game_state& s = st;
  // The allowed values are exactly the Phase enum; the default 0 left before Activate fails.
  b.Check(s.phase == 1 || s.phase == 2 || s.phase == 3 || s.phase == 8 || s.phase == 9, "phase");
  b.Check(In(s.day, 1, 6), "day");
  b.Check(s.cash >= 0, "cash below 0");
  b.Check(s.fuel >= 0, "fuel below 0");
  b.Check(In(s.fuel_plus, 0, 3), "fuel_plus");
  b.Check(s.ticket_fuel == 0 || s.ticket_fuel == 2 || s.ticket_fuel == 4 || s.ticket_fuel == 6, "ticket_fuel");
  b.Check(In(s.hand_limit, 3, 6), "hand_limit");
  b.Check(In(s.draw_count, 2, 5), "draw_count");
  b.Check(s.xmas_bonus >= 0 && s.upgrades >= 0 && s.ticket_used >= 0 && s.flown >= 0, "a counter below 0");
  for (int k = 1; k <= 7; ++k) b.Check(In(s.upg(k), 0, 1), "switch value");
  b.Check(In(s.pier, 0, 6), "pier");
  b.Check(In(s.plane_loc, 1, Locations), "plane_loc");
  b.Check(In(s.sel_cube, 0, 10), "sel_cube");
  // CMD_fuel_ticket_Click sets ticket mode and phase 8 together and clears them together.
  b.Check(!s.ticket_mode || s.phase == discard, "ticket mode outside phase 8");

  // Seats: while boarding n_pass is the next seat, afterwards the count aboard.
  const bool boarding_meaning = s.phase == boarding || (s.phase == discard && !s.ticket_mode);
  int filled = 0;
  for (int seat = 1; seat <= Seats; ++seat) {
    filled += s.seat_color[seat] != 0;
    b.Check(In(s.seat_color[seat], 0, 5), "seat_color");
    b.Check(In(s.seat_dest[seat], 0, Locations), "seat_dest");
    b.Check(bd.LB_Cub_Pl[seat].visible == (s.seat_color[seat] != 0), "seat label visibility");
    // Set_seat_dest writes the destination and this text in one step, so they can only agree
    // through it.
    b.Check(bd.LB_Cub_Pl[seat].tooltip == (s.seat_dest[seat] ? std::to_string(s.seat_dest[seat]) : ""),
            "seat tool-tip", seat);
  }
  if (boarding_meaning) {
    // While boarding, seats 1 to n_pass-1 are filled: with n_pass 3, seats 1 and 2 hold passengers
    // and seats 3 and 4 are empty.
    b.Check(In(s.n_pass, 1, 5), "n_pass while boarding");
    for (int seat = 1; seat <= Seats; ++seat)
      b.Check((s.seat_color[seat] != 0) == (seat < s.n_pass), "seats filled in order while boarding");
  } else if (s.n_pass == 0) {  // nobody could board: the aeroplane flies empty
    b.Check(s.phase == flight, "nobody aboard outside the flight");
    b.Check(filled == 0, "a passenger aboard an empty flight");
  } else {
    b.Check(In(s.n_pass, 1, Seats), "n_pass after boarding");
    // Board_cube after boarding raises n_pass by one while writing seat n_pass, so the filled
    // count can trail n_pass by one.
    b.Check(filled >= s.n_pass - 1 && filled <= s.n_pass, "passengers aboard and n_pass");
    b.Check(s.seat_color[1] != 0, "seat 1 empty after boarding");
    if (s.phase != flight) b.Check(In(s.cur_pass, 1, s.n_pass), "cur_pass");
  }

  // Cubes.
  for (int i = 1; i <= 10; ++i) {
    // Cubes come in pairs per colour: cubes 1 and 2 have colour 1, cubes 9 and 10 colour 5.
    b.Check(s.cube_color[i] == (i - 1) / 2 + 1, "cube colour");
    b.Check(In(s.cube_val[i], 0, 6), "cube value");
    b.Check(bd.LB_Cub[i].visible == (s.cube_val[i] != 0), "cube label visibility");
    if (s.cube_val[i] != 0) {
      b.Check(bd.LB_Cub[i].caption.size() == 1 && bd.LB_Cub[i].caption[0] == '0' + s.cube_val[i], "cube caption", i);
      // Show_cube lays each value on its own row: value 4 sits 300 below the template.
      b.Check(bd.LB_Cub[i].top == bd.LB_Cub[0].top + 100 * (s.cube_val[i] - 1), "cube row");
    }
    b.Check((bd.LB_Cub[i].border == Border::Sunken) == (s.sel_cube == i), "cube selection border");
  }
  if (s.sel_cube != 0) b.Check(s.cube_val[s.sel_cube] != 0, "selected cube off the board");

  // Cards: each card is in the deck, in hand, assigned or discarded; the deck
  // holds every card once.
  b.Check(In(s.n_cards, 6, Max_cards), "n_cards");
  // deck_pos reaches n_cards+1 once the deck is read through; Draw_card then reshuffles.
  b.Check(In(s.deck_pos, 1, s.n_cards + 1), "deck_pos");
  std::vector<int> in_deck(s.n_cards + 1, 0), deck_at(s.n_cards + 1, 0), in_hand(s.n_cards + 1, 0);
  for (int p = 1; p <= s.n_cards; ++p) {
    const int c = s.deck[p];
    // The check's result guards the indexing: an out-of-range entry is reported and not counted.
    if (b.Check(In(c, 1, s.n_cards), "deck entry")) {
      in_deck[c] += 1;
      deck_at[c] = p;
    }
  }
  for (int k = 1; k <= Hand_slots; ++k) {
    const int c = s.hand[k];
    b.Check(In(c, 0, s.n_cards), "hand entry");
    if (In(c, 1, s.n_cards)) in_hand[c] += 1;
    b.Check(In(s.card_pass[k], 0, Seats), "card_pass");
    if (s.card_pass[k] != 0) b.Check(c != 0, "a passenger on an empty slot");
    if (s.card_crossed[k]) b.Check(s.card_pass[k] != 0, "a cross on an unassigned slot");
    b.Check(bd.LB_Card[k].visible == (c != 0), "hand label visibility");
  }
  // Runs to Max_cards so that slots beyond n_cards are checked to stay unused.
  for (int c = 1; c <= Max_cards; ++c) {
    const int state = s.card_state[c];
    if (c > s.n_cards) {
      b.Check(state == 0, "card beyond n_cards in play");
      continue;
    }
    b.Check(in_deck[c] == 1, "card not once in the deck", c);
    b.Check(In(state, 0, 3), "card_state");
    b.Check(in_hand[c] <= 1, "card in two slots", c);
    // Draw_card only reads forward from deck_pos, so a card still in the deck must lie at or after
    // it.
    if (state == 1) b.Check(deck_at[c] >= s.deck_pos && in_hand[c] == 0, "card in deck behind deck_pos");
    // A card drawn into a full hand stays in state 2 in no slot: lost for the game.
    if (state == 3) b.Check(in_hand[c] == 1, "assigned card not in hand");
    if (state == 0) b.Check(in_hand[c] == 0, "discarded card in hand");
  }

  // Markers, bonus cards, deliveries.
  int chosen = 0;
  for (int i = 1; i <= 9; ++i) chosen += s.bonus_used[i];
  // Activate marks exactly three of the nine rows.
  b.Check(chosen == 3, "three bonus cards");
  for (int loc = 1; loc <= Locations; ++loc) {
    b.Check(In(s.visited[loc], 0, 1), "visited");
    for (int j = 1; j <= 4; ++j) {
      // Location 1 gets no markers; elsewhere 0 means Add_bonus has taken the marker.
      b.Check(In(s.markers[loc][j], 0, loc == 1 ? 0 : 5), "marker colour");
      // Marker label index: location 2 slot 1 is label 1, location 13 slot 4 is label 48.
      if (loc >= 2) b.Check(bd.LB_bonus[4 * (loc - 2) + j].visible == (s.markers[loc][j] != 0), "marker label");
    }
  }
  for (int c = 1; c <= 6; ++c) b.Check(s.color_count[c] >= 0, "color_count");
  for (int c = 1; c <= 5; ++c) b.Check(s.got_color[c] >= 0, "got_color");
  // Add_log and Set_log_text write both together.
  b.Check(bd.Text1.caption == s.log_text, "log box and log");
  return b.out.str();
}

}  // namespace kv
