// The day's pier and boarding: a cube boards when it shows the pier's number.
#include <algorithm>

#include "game/game.h"

namespace kv {

void Game::Piers_Click(int p) {
  if (st.pier == 0) {
    st.pier = p;
    bd.Piers[p].back = Yellow;
    switch (p) {
      case 2: Draw_card(); break;
      case 4:
        st.free_turns = st.upg2 + 1;
        if (st.fuel < 7) st.fuel += 1;
        break;
      case 5: st.fuel = std::min(7, st.fuel + 2); break;
      case 6: st.upgrades += 1; break;
      default: break;
    }
  }
  Show_all();
}

void Game::Board_cube(int i) {
  // Once boarding has ended n_pass counts the passengers aboard, and a late
  // cube takes seat n_pass; it may never make that count five. An aeroplane
  // that left empty has no such seat.
  const bool counting = !(st.phase == boarding || (st.phase == discard && !st.ticket_mode));
  if (counting && (st.n_pass < 1 || st.n_pass >= Seats)) return;
  if (st.cube_val[i] != st.pier) return;
  if (st.seat_color[Seats] != 0) return;
  if (st.n_pass != 1 && !(st.pier == 3 || st.upg4 == 1 || st.cube_color[i] == st.first_color)) return;

  const int s = st.n_pass;
  if (st.n_pass == 1) st.first_color = st.cube_color[i];
  st.cube_val[i] = 0;
  bd.LB_Cub[i].visible = false;
  Control& seat = bd.LB_Cub_Pl[s];
  seat.visible = true;
  seat.back = st.colors[st.cube_color[i]];
  seat.caption = bd.LB_Cub[i].caption;
  st.seat_color[s] = st.cube_color[i];
  st.n_pass += 1;
}

}  // namespace kv
