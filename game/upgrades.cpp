// Spending upgrades on the aeroplane's board: seven one-time switches and five gauges.
#include "game/game.h"

namespace kv {

void Game::Spend_upgrade(int switch_k, int gauge_k) {
  if (st.upgrades == 0) return;
  st.upgrades -= 1;
  if (st.upg3 == 1) {  // read before the switch is set, so switch 3 does not pay for itself
    st.cash += 2;
    Add_log("Получили 2$ за улучшение ");
  }
  if (switch_k != 0) st.upg(switch_k) = 1;
  switch (gauge_k) {
    case 2: if (st.fuel_plus < 3) st.fuel_plus += 1; break;
    case 3: if (st.ticket_fuel < 6) st.ticket_fuel += 2; break;
    case 4: if (st.hand_limit < 6) st.hand_limit += 1; break;
    case 5: if (st.draw_count < 5) st.draw_count += 1; break;
    case 6: st.xmas_bonus += 1; break;
    default: break;
  }
  Show_all();
}

void Game::Check1_Click(int k) { Spend_upgrade(k, 0); }

void Game::Label8_Click(int k) {
  if (k >= 2 && k <= 6) Spend_upgrade(0, k);  // gauge 1 shows the fuel and takes no upgrade
}

}  // namespace kv
