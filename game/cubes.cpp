// The ten cubes: rolled, laid out in a row per value beside the piers,
// selected, and turned up or down.
#include "game/game.h"

namespace kv {

void Game::New_cube() {
  for (int i = 1; i <= 10; ++i) {
    if (st.cube_val[i] == 0) {
      st.cube_val[i] = rnd.Integer(6);
      bd.LB_Cub[i].caption = std::to_string(st.cube_val[i]);
    }
  }
  Show_cube();
}

void Game::Show_cube() {
  int count[7] = {};
  const Control& tmpl = bd.LB_Cub[0];
  for (int i = 1; i <= 10; ++i) {
    const int v = st.cube_val[i];
    if (v == 0) continue;
    Control& cube = bd.LB_Cub[i];
    cube.left = tmpl.left + 10 + count[v] * (cube.width + 5);
    cube.top = tmpl.top + 100 * (v - 1);
    cube.visible = true;
    bd.Bring_to_front(cube);
    count[v] += 1;
  }
}

void Game::LB_Cub_Click(int i) {
  if (st.sel_cube == 0) {
    st.sel_cube = i;
    bd.LB_Cub[i].border = Border::Sunken;
  } else if (st.sel_cube == i) {
    bd.LB_Cub[i].border = Border::None;
    st.sel_cube = 0;
    Board_cube(i);
  }
}

// "V" raises the value (one row down the board), "^" lowers it.
void Game::Turn_cube(int step) {
  if (st.cash > 0 && st.sel_cube != 0) {
    int v = st.cube_val[st.sel_cube] + step;
    st.free_turns -= 1;
    if (st.free_turns < 1) st.cash -= 1;
    if (v > 6) v = 1;
    if (v < 1) v = 6;
    st.cube_val[st.sel_cube] = v;
    bd.LB_Cub[st.sel_cube].caption = std::to_string(v);
  }
  Show_cube();
  Show_all();
}

void Game::CMD_down_Click() { Turn_cube(+1); }
void Game::CMD_up_Click() { Turn_cube(-1); }

}  // namespace kv
