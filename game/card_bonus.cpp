// At take-off the day's assigned cards pay by kind: money, an upgrade, fuel.
#include "game/game.h"

namespace kv {

void Game::Bonus_card() {
  int kind_count[4] = {};
  for (int i = 1; i <= Hand_slots; ++i) {
    if (st.card_pass[i] == 0) continue;
    const auto k = As_number(st.cards_tab.Field(st.hand[i], 2));
    for (int kind = 1; kind <= 3; ++kind) kind_count[kind] += k == kind;
  }
  const int threshold = 3 - st.upg5;
  if (kind_count[1] >= threshold) {
    st.cash += 3;
    Add_log("Бонус за карты - 3$");
  }
  if (kind_count[2] >= threshold) {
    st.upgrades += 1;
    Add_log("Бонус за карты - улучшение");
  }
  if (kind_count[3] >= threshold) {
    st.fuel += 2;
    Add_log("Бонус за карты - топливо");
  }
}

}  // namespace kv
