// The game: its state, its window model and every rule, reached through Activate()
// (the window's first activation) and Click() (every click on a control).
#pragma once
#include <string>

#include "board/board.h"
#include "game/host.h"
#include "game/random.h"
#include "game/state.h"

namespace kv {

class Game {
 public:
  explicit Game(Host& host);

  // Sets up a new game. False when a data file is missing or broken: the host
  // has been told (Fatal) and the game takes no clicks.
  bool Activate();
  // A click on element `element` of control `c`. Clicks on hidden or disabled
  // controls, on controls without a handler, and after the game is over do nothing.
  void Click(Ctl c, int element);
  // The player typed into the log box: its whole text becomes the log.
  void Set_log_text(const std::string& text);

  bool Over() const { return over_; }
  // Empty when the state and the window model agree with the rules' invariants;
  // otherwise a description of the first breach found.
  std::string Check_invariants() const;

  Game_state st;
  Board bd;
  Random rnd;

  // The rules, named as the game names them. Public so that tests can set up a
  // situation directly; play reaches them only through Click().
  void Show_all();
  void Add_log(const std::string& txt);
  void New_cube();
  void Show_cube();
  void Mix_cards();
  void Draw_card();
  void Add_cart(int cd);
  void Board_cube(int i);
  void Select_pass();
  bool Test_destination();
  void Bonus_card();
  void Calc_bonus_card(int st_code);
  void Add_bonus(int loc, int color_pass);
  void Final_score();
  void Set_seat_dest(int seat, int loc);  // the seat's destination and its tool-tip

  // The click handlers.
  void Command1_Click();
  void CMD_fuel_ticket_Click();
  void CMD_up_Click();
  void CMD_down_Click();
  void Check1_Click(int k);
  void Label8_Click(int k);
  void LB_Location_Click(int d);
  void LB_Card_Click(int i);
  void LB_Cub_Click(int i);
  void Piers_Click(int p);

 private:
  bool Load_and_check(const char* file, Csv_table& into, std::string (*check)(const Csv_table&));
  void Turn_cube(int step);
  void Spend_upgrade(int switch_k, int gauge_k);
  bool Nobody_can_board() const;
  void Take_off();
  void Fly_to(int d);
  void End_day();

  Host& host_;
  bool activated_ = false;
  bool over_ = false;
};

// The text repeated num times; empty when num is below 1.
std::string StrDup(const std::string& stg, int num);

}  // namespace kv
