// The main button: the day moves from boarding through the tickets and the
// flight to the day's end, and its caption tells the player what to do next.
#include <algorithm>

#include "game/game.h"

namespace kv {

void Game::Select_pass() {
  bd.Command1.caption = "Выберите маршруты для " + Num(st.cur_pass) + " пассажира и нажмите сюда.";
  for (int s = 1; s <= Seats; ++s) bd.LB_Cub_Pl[s].fore = s == st.cur_pass ? White : Black;
}

void Game::Command1_Click() {
  switch (st.phase) {
    case boarding:
      if (st.seat_color[1] == 0) {
        if (Nobody_can_board()) {
          // Refusing here would lock the game: the aeroplane leaves empty instead.
          st.best_city = 0;
          st.n_pass = 0;
          Take_off();
          Add_log("Никто не смог сесть в самолёт, летим пустыми");
          Show_all();
          return;
        }
        host_.Message("Выберите хоть одного пассажира");
        return;
      }
      st.phase = tickets;
      st.n_pass -= 1;
      st.cur_pass = 1;
      st.best_city = 0;
      Select_pass();
      Show_all();
      return;

    case tickets:
      if (Test_destination()) return;
      st.cur_pass += 1;
      if (st.cur_pass <= st.n_pass) {
        Select_pass();
        Show_all();
        return;
      }
      Take_off();
      Show_all();
      return;

    case flight:
      End_day();
      return;

    case discard:
      // While cards are traded for fuel the day is half settled: the mode is
      // left by its own button, and this one only refreshes.
      if (!st.ticket_mode) {
        int in_hand = 0;
        for (int k = 1; k <= Hand_slots; ++k) in_hand += st.hand[k] != 0;
        if (in_hand <= st.hand_limit) {
          bd.Command1.caption = "Набираем пассажиров";
          st.phase = boarding;
        }
      }
      Show_all();
      return;

    default:  // the map choice: the destination is chosen on the map first
      Show_all();
      return;
  }
}

// The day's pier is chosen, no cube shows its number, and no money can be had
// today to turn one there: no passenger can board any more today. Money may
// still come from the upgrades in hand: with switch 3 on each one spent pays
// 2$, and with it off the first turns it on and the second pays.
bool Game::Nobody_can_board() const {
  if (st.pier == 0 || st.cash > 0) return false;
  if (st.upgrades >= (st.upg3 == 1 ? 1 : 2)) return false;
  for (int i = 1; i <= 10; ++i)
    if (st.cube_val[i] == st.pier) return false;
  return true;
}

void Game::Take_off() {
  st.cur_pass = 1;
  st.phase = flight;
  bd.Command1.caption = "Полетели. Нажмите, когда прилетите.";
  Bonus_card();
  st.fuel = std::min(7, st.fuel - st.n_pass + 4 + st.fuel_plus);
}

void Game::End_day() {
  st.cash += st.best_city + st.n_pass;
  Calc_bonus_card(flight_end);
  st.day += 1;
  st.plane_loc = 1;
  st.upgrades = 0;
  st.ticket_used = 0;
  st.flown = 0;
  st.ticket_mode = false;
  if (st.day == 7) {
    Final_score();
    return;
  }
  for (int s = 1; s <= Seats; ++s) {
    st.seat_color[s] = 0;
    Set_seat_dest(s, 0);
    bd.LB_Cub_Pl[s].visible = false;
  }
  for (int p = 1; p <= 6; ++p) bd.Piers[p].back = White;
  bd.LB_week.left += 60;
  bd.LB_week.top -= 5;
  st.pier = 0;
  st.n_pass = 1;
  host_.Message(st.log_text);
  Add_log("Начинаем новый день");
  bd.Command1.caption = "Набираем пассажиров";
  st.phase = boarding;
  New_cube();

  int kept = 0;
  for (int k = 1; k <= Hand_slots; ++k) {
    Control& label = bd.LB_Card[k];
    st.card_crossed[k] = false;
    label.fore = Black;
    label.back = White;
    if (st.hand[k] != 0) {
      if (st.card_state[st.hand[k]] == 3) {
        st.card_state[st.hand[k]] = 0;
        st.hand[k] = 0;
      } else {
        ++kept;
      }
    }
    label.left = bd.LB_Card[0].left;
    st.card_pass[k] = 0;
  }
  for (int n = 0; n < st.draw_count; ++n) {
    Draw_card();
    ++kept;
  }
  if (kept > st.hand_limit) {
    bd.Command1.caption = "Сбросьте лишние карты до " + Num(st.hand_limit);
    st.phase = discard;
  }
  Show_all();
}

void Game::Final_score() {
  Add_log("Подсчет очков:");
  Add_log("--------------");
  Add_log("Наличность:" + Num(st.cash) + "$");
  Add_log("Рождественский бонус:" + Num(st.xmas_bonus) + "$");
  int cube_bonus = 0;
  for (int i = 1; i <= 6; ++i) cube_bonus = std::max(cube_bonus, st.color_count[i]);
  if (st.upg7 == 1) cube_bonus *= 2;
  Add_log("Бонус за кубики:" + Num(cube_bonus) + "$");
  int town_count = 0;
  for (int loc = 1; loc <= Locations; ++loc) town_count += st.visited[loc] != 0;
  static const int town_bonus[11] = {0, 0, 1, 2, 4, 7, 11, 16, 22, 29, 37};
  const int towns = town_bonus[std::min(town_count, 10)];
  Add_log("Бонус за посещенные города:" + Num(towns) + "$");
  st.cash += st.xmas_bonus + cube_bonus + towns;
  host_.Message("Неделя закончена. Вы заработали " + Num(st.cash) + "$");
  over_ = true;
  host_.End_program();
}

}  // namespace kv
