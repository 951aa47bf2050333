// The three bonus cards of the game, acting after each delivery or at the day's end.
#include "game/game.h"

namespace kv {

void Game::Calc_bonus_card(int st_code) {
  auto& g = st.got_color;
  for (int i = 1; i <= 9; ++i) {
    if (st.bonus_used[i] != 1 || As_number(st.bonus_tab.Field(i, 1)) != st_code) continue;
    switch (i) {
      case 1:
        if (st.fuel >= 2) Draw_card();
        break;
      case 3:
        if (st.flown >= 7) {
          st.cash += 2;
          Add_log("Бонус 2$ за выполнение ");
        }
        break;
      case 5:
        if (st.last_marker) {
          st.cash += 2;
          Add_log("Бонус 2$ за посл. маркер ");
        }
        break;
      case 6:
        if (g[3] != 0 && g[1] == 0 && g[2] == 0 && g[4] == 0 && g[5] == 0) {
          st.fuel += 1;
          Draw_card();
        }
        break;
      case 7:
        if (g[1] != 0) st.cash += g[1];
        break;
      case 8:
        if (g[4] != 0) st.fuel += g[4];
        break;
      case 9:
        if (g[2] != 0) {
          Draw_card();
          Draw_card();
        }
        break;
      default:  // cards 2 and 4 have no effect
        break;
    }
  }
}

}  // namespace kv
