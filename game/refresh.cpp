// The refresh and the log: how the game state reaches the window.
#include "game/game.h"

namespace kv {

// Rebuilds hand captions, switch boxes, gauges, cash, plane position and colour totals from the
// state; most handlers end with it.
void Game::Show_all() {
  std::string letter;  // a card of an unknown kind keeps the letter of the card before it
  for (int k = 1; k <= Hand_slots; ++k) {
    Control& label = bd.LB_Card[k];
    const int cd = st.hand[k];
    if (cd == 0) {
      label.visible = false;
      continue;
    }
    const std::string& kind = st.cards_tab.Field(cd, 2);
    // Field 2 holds the card kind, compared as text with 1, 2 or 3.
    if (Same_text(kind, "1")) letter = "$";
    else if (Same_text(kind, "2")) letter = "T";
    else if (Same_text(kind, "3")) letter = "У";
    // Caption layout: field 1, the kind letter, then field 0, each preceded by a blank.
    label.caption = " " + As_text(st.cards_tab.Field(cd, 1)) + " " + letter + " " +
                    As_text(st.cards_tab.Field(cd, 0));
    label.visible = true;
  }
  for (int k = 1; k <= 7; ++k) bd.Check1[k].checked = st.upg(k) == 1;
  const int gauges[6] = {st.fuel, st.fuel_plus, st.ticket_fuel, st.hand_limit, st.draw_count, st.xmas_bonus};
  // Label8[k] shows gauge k: 1 fuel, 2 fuel_plus, up to 6 xmas_bonus.
  for (int k = 1; k <= 6; ++k) bd.Label8[k].caption = std::to_string(gauges[k - 1]);
  bd.LB_upgrade.visible = st.upgrades > 0;
  bd.LB_Cash.caption = Num(st.cash) + "$";
  const Control& where = bd.LB_Location[st.plane_loc];
  bd.Image_plan.top = where.top + 15;
  bd.Image_plan.left = where.left;
  for (int i = 1; i <= 6; ++i) bd.LB_Cub_Total[i].caption = std::to_string(st.color_count[i]);
}

void Game::Add_log(const std::string& txt) {
  // Each entry ends with CRLF.
  st.log_text += txt + "\r\n";
  bd.Text1.caption = st.log_text;
}

void Game::Set_log_text(const std::string& text) {
  st.log_text = text;
  bd.Text1.caption = text;
}

// For num below 1 the loop never runs and the result is empty.
std::string StrDup(const std::string& stg, int num) {
  std::string out;
  for (int i = 0; i < num; ++i) out += stg;
  return out;
}

}  // namespace kv
