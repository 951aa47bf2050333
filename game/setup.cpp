// A new game: starting values, the data files, the bonus cards, the markers,
// the cubes and the opening hand.
#include "game/game.h"

namespace kv {

// The game takes no clicks until Activate succeeds.
Game::Game(Host& host) : bd(Make_board()), host_(host) {}

// A read error wins over the check, which runs only on a loaded table; on failure the host gets
// Fatal, over_ blocks every click and the target table is left as it was.
bool Game::Load_and_check(const char* file, Csv_table& into, std::string (*check)(const Csv_table&)) {
  Load_result r = Load_csv(host_.Program_folder(), file);
  const std::string fault = r.error.empty() ? check(r.table) : r.error;
  if (!fault.empty()) {
    host_.Fatal(fault + " Игра не может начаться.");
    over_ = true;
    return false;
  }
  into = std::move(r.table);
  return true;
}

bool Game::Activate() {
  // A second call does nothing and reports whether the first succeeded.
  if (activated_) return !over_;
  activated_ = true;

  const std::uint32_t colour_table[5] = {0x0000FFFF, 0x0000FF00, 0x000000FF, 0x00FF0000, 0x00FF00FF};
  for (int c = 1; c <= 5; ++c) st.colors[c] = colour_table[c - 1];
  st.cash = 3;
  st.fuel = 4;
  st.hand_limit = 3;
  st.draw_count = 2;
  st.n_pass = 1;
  st.plane_loc = 1;
  st.day = 1;
  // Two games started in the same second get the same seed and so the same deal.
  rnd.Seed(static_cast<std::uint32_t>(host_.Seconds_since_midnight()));

  if (!Load_and_check("bonus.csv", st.bonus_tab, Check_bonus)) return false;
  for (int s = 1; s <= 3; ++s) {
    int r;
    // Redraws until it finds an unused row, so the three bonus cards are distinct.
    do r = rnd.Integer(9);
    while (st.bonus_used[r] == 1);
    st.bonus_used[r] = 1;
    bd.LB_Card_bonus[s].caption = As_text(st.bonus_tab.Field(r, 2));
  }

  if (!Load_and_check("map.csv", st.map_tab, Check_map)) return false;
  if (!Load_and_check("cards.csv", st.cards_tab, Check_cards)) return false;
  st.n_cards = st.cards_tab.Rows();

  for (int i = 1; i <= 10; ++i) {
    // Cubes, hand slots and markers are copies of their element 0 templates, which stay hidden.
    bd.LB_Cub[i] = Board::Copy_of(bd.LB_Cub[0], i);
    st.cube_color[i] = (i - 1) / 2 + 1;
    bd.LB_Cub[i].back = st.colors[st.cube_color[i]];
  }
  for (int k = 1; k <= Hand_slots; ++k) {
    Control& card = bd.LB_Card[k] = Board::Copy_of(bd.LB_Card[0], k);
    // Each slot sits below the previous one, one label height plus 5 lower.
    card.top = bd.LB_Card[k - 1].top + card.height + 5;
  }
  for (int i = 2; i <= Locations; ++i) {
    for (int j = 1; j <= 4; ++j) {
      // Marker colours are drawn independently from 1 to 5, so repeats at one location are
      // possible.
      const int m = rnd.Integer(5);
      st.markers[i][j] = m;
      const int e = 4 * (i - 2) + j;
      Control& marker = bd.LB_bonus[e] = Board::Copy_of(bd.LB_bonus[0], e);
      marker.left = bd.LB_Location[i].left + 5 + j * (marker.width + 5);
      marker.top = bd.LB_Location[i].top - 10;
      marker.back = st.colors[m];
      marker.visible = true;
      bd.Bring_to_front(marker);
    }
  }

  New_cube();
  st.phase = boarding;
  st.pier = 0;
  st.sel_cube = 0;
  st.upgrades = 0;
  // Mix_cards fills the deck and sets deck_pos to 1; it must come before the opening draws.
  Mix_cards();
  for (int n = 0; n < 6; ++n) Draw_card();
  Show_all();
  return true;
}

}  // namespace kv
