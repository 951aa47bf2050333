// Tickets: hand cards are assigned to the current passenger, crossed out or
// freed, and each passenger's destination is settled from its cards or on the map.
#include "game/game.h"

namespace kv {

// Seat destination and tool-tip change only together, which Check_invariants relies on.
void Game::Set_seat_dest(int seat, int loc) {
  st.seat_dest[seat] = loc;
  bd.LB_Cub_Pl[seat].tooltip = loc == 0 ? "" : std::to_string(loc);
}

// In tickets a click cycles a slot: free, then assigned to the current passenger, then crossed,
// then free again with the card back in hand state. In discard a filled slot is emptied and its
// card leaves the game.
void Game::LB_Card_Click(int i) {
  if (st.phase == tickets) {
    Control& label = bd.LB_Card[i];
    const int left = bd.LB_Card[0].left;
    if (st.card_pass[i] == 0) {
      st.card_pass[i] = st.cur_pass;
      st.card_crossed[i] = false;
      label.fore = Black;
      label.back = bd.LB_Cub_Pl[st.cur_pass].back;
      st.card_state[st.hand[i]] = 3;
      label.left = left + 10;
    } else if (!st.card_crossed[i]) {
      st.card_crossed[i] = true;
      label.fore = Light_grey;
      st.card_state[st.hand[i]] = 3;
      label.left = left + 20;
    } else {
      st.card_crossed[i] = false;
      label.fore = Black;
      label.back = White;
      st.card_pass[i] = 0;
      st.card_state[st.hand[i]] = 2;
      label.left = left;
    }
  } else if (st.phase == discard && st.hand[i] != 0) {
    st.card_state[st.hand[i]] = 0;
    st.hand[i] = 0;
    st.card_pass[i] = 0;
    st.card_crossed[i] = false;
    // The bound is inclusive: with ticket_fuel 2, discards pay fuel while ticket_used is 0, 1 and
    // 2, three in all.
    if (st.ticket_mode && st.ticket_used <= st.ticket_fuel) {
      st.fuel += 1;
      st.ticket_used += 1;
    }
  }
  Show_all();
}

// True when the map must decide, with the phase moved to map_choice so Command1 stops; false when
// a destination is already set or one card settles it.
bool Game::Test_destination() {
  const int p = st.cur_pass;
  if (st.seat_dest[p] != 0) return false;
  int n_crossed = 0;
  for (int i = 1; i <= Hand_slots; ++i) n_crossed += st.card_pass[i] == p && st.card_crossed[i];
  // With upg6 0, three crossed cards send the passenger to the map; with upg6 1, two do.
  if (n_crossed < 3 - st.upg6) {
    int n_cand = 0, cand_slot = 0;
    for (int i = 1; i <= Hand_slots; ++i) {
      // Candidates are uncrossed slots assigned to this passenger, or any uncrossed slot with
      // switch 1; exactly one candidate gives the destination.
      if (!st.card_crossed[i] && (st.upg1 == 1 || st.card_pass[i] == p)) {
        if (++n_cand == 1) cand_slot = i;
      }
    }
    // With switch 1 an empty slot can be the one candidate: it has no card to
    // give a destination, so the map decides.
    if (n_cand == 1 && st.hand[cand_slot] != 0) {
      const int cd = st.hand[cand_slot];
      Set_seat_dest(p, static_cast<int>(Leading_number(st.cards_tab.Field(cd, 3))));
      Add_log("Назначение: " + As_text(st.cards_tab.Field(cd, 0)));
      return false;
    }
  }
  host_.Message("Выберите пункт назначения на карте");
  st.phase = map_choice;
  return true;
}

void Game::LB_Location_Click(int d) {
  if (st.phase == map_choice) {
    Set_seat_dest(st.cur_pass, d);
    Add_log("Назначение: " + bd.LB_Location[d].caption);
    // Back in tickets the seat has a destination, so the next Command1 click moves on.
    st.phase = tickets;
  } else if (st.phase == flight) {
    Fly_to(d);
  }
}

void Game::CMD_fuel_ticket_Click() {
  // Ticket mode is entered only from tickets and leaves discard back to tickets.
  if (!st.ticket_mode && st.phase == tickets) {
    st.ticket_mode = true;
    bd.Label8[3].fore = Green;
    st.phase = discard;
  } else if (st.ticket_mode) {
    st.ticket_mode = false;
    bd.Label8[3].fore = White;
    st.phase = tickets;
  }
}

}  // namespace kv
