// The flight: a leg from where the aeroplane stands, paid in fuel, and the
// deliveries at the landing with their markers and bonus cards.
#include "game/game.h"

namespace kv {

void Game::Fly_to(int d) {
  const long flight_cost = Leading_number(st.map_tab.Field(st.plane_loc + 1, d));
  if (flight_cost == 0 || st.fuel - flight_cost < 0) {
    host_.Message("Нельзя лететь туда");
    return;
  }
  st.plane_loc = d;
  st.fuel -= static_cast<int>(flight_cost);
  st.flown += static_cast<int>(flight_cost);
  for (int c = 1; c <= 5; ++c) st.got_color[c] = 0;
  const int n = st.n_pass;
  for (int i = 1; i <= n; ++i) {
    // A seat emptied by a late boarding holds no passenger to deliver.
    if (st.seat_dest[i] != d || st.seat_color[i] == 0) continue;
    Add_log("Пассажир " + Num(i) + " долетел в " + bd.LB_Location[d].caption);
    Set_seat_dest(i, 0);
    const int town_value = Town_value(d);
    if (town_value > st.best_city) st.best_city = town_value;
    st.last_marker = false;
    st.got_color[st.seat_color[i]] += 1;
    Add_bonus(d, st.seat_color[i]);
    Calc_bonus_card(after_delivery);
  }
  Show_all();
}

void Game::Add_bonus(int loc, int color_pass) {
  int found = 0;
  for (int j = 1; j <= 4 && found == 0; ++j)
    if (st.markers[loc][j] == color_pass) found = j;
  if (found != 0) {
    st.color_count[color_pass] += 1;
    st.markers[loc][found] = 0;
    bd.LB_bonus[4 * (loc - 2) + found].visible = false;
    st.upgrades += 1;
    bool none_left = true;
    for (int j = 1; j <= 4; ++j) none_left = none_left && st.markers[loc][j] == 0;
    st.last_marker = none_left;
  } else {
    st.color_count[6] += 1;
  }
  st.visited[loc] = 1;
  bd.LB_Location[loc].fore = Grey;
}

}  // namespace kv
