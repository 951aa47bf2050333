#include "fixture.h"

using namespace kv;

namespace {

// Gives the cubes these values, 1 to 10 in order, and lays them out.
void Set_cubes(kvtest::Test_game& g, std::initializer_list<int> values) {
  int i = 1;
  for (int v : values) {
    g.st.cube_val[i] = v;
    g.bd.LB_Cub[i].caption = std::to_string(v);
    ++i;
  }
  g.game.Show_cube();
}

// The last cube of the pier's number turned away with the last dollars: the
// aeroplane leaves empty instead of a refusal that could never be lifted.
TEST(Day, NobodyCanBoardSoTheAeroplaneFliesEmpty) {
  auto g = kvtest::New_game();
  Game_state& s = g->st;
  g->Choose_bonus({2, 4, 9});
  g->Set_hand({});
  Set_cubes(*g, {4, 1, 2, 3, 5, 6, 1, 2, 3, 5});
  s.fuel = 0;
  s.fuel_plus = 1;
  g->Click(Ctl::Piers, 4);  // one fuel and a turn that already costs a dollar
  g->Click(Ctl::LB_Cub, 1);
  for (int turn = 0; turn < 3; ++turn) g->Click(Ctl::CMD_down);  // 4 to 1, three dollars
  ASSERT_EQ(s.cash, 0);
  ASSERT_EQ(s.cube_val[1], 1);
  g->Click(Ctl::LB_Cub, 1);  // deselected; it shows 1 and stays

  g->Click(Ctl::Command1);
  EXPECT_TRUE(g->host.messages.empty());
  EXPECT_EQ(s.phase, flight);
  EXPECT_EQ(s.n_pass, 0);
  EXPECT_EQ(s.cur_pass, 1);
  EXPECT_EQ(s.best_city, 0);
  EXPECT_EQ(g->bd.Command1.caption, "Полетели. Нажмите, когда прилетите.");
  EXPECT_EQ(s.fuel, 1 + 4 + 1);
  EXPECT_EQ(g->bd.Label8[1].caption, "6");  // refreshed
  EXPECT_EQ(s.log_text, "Никто не смог сесть в самолёт, летим пустыми\r\n");
  for (int seat = 1; seat <= 4; ++seat) EXPECT_FALSE(g->bd.LB_Cub_Pl[seat].visible);

  g->Click(Ctl::LB_Location, 2);  // the flight goes on as ever, delivering nobody
  EXPECT_EQ(s.plane_loc, 2);
  EXPECT_EQ(s.fuel, 5);
  g->Click(Ctl::Command1);
  EXPECT_EQ(s.cash, 0);  // no passenger, no town: the day earns nothing
  EXPECT_EQ(s.day, 2);
  ASSERT_EQ(g->host.messages.size(), 1u);  // the log at the day's end
  EXPECT_EQ(s.log_text, "Никто не смог сесть в самолёт, летим пустыми\r\nНачинаем новый день\r\n");

  EXPECT_EQ(s.phase, boarding);
  EXPECT_EQ(s.n_pass, 1);
  EXPECT_EQ(s.pier, 0);
  g->To_tickets(2, {3});  // the next day boards as any other
  EXPECT_EQ(s.phase, tickets);
  EXPECT_EQ(s.n_pass, 1);
}

// While a pier is still to be chosen, a cube shows its number, or a dollar
// could turn one there, the main button only refuses.
TEST(Day, BoardingRefusedWhileSomeoneCouldStillBoard) {
  struct Case {
    const char* name;
    int pier;  // 0: none chosen yet
    std::initializer_list<int> cubes;
    int cash;
    bool flies_empty;
  } cases[] = {
      {"no pier yet, no money", 0, {1, 1, 2, 2, 3, 3, 5, 5, 6, 6}, 0, false},
      {"a cube shows the pier", 4, {1, 1, 2, 2, 3, 3, 4, 5, 6, 6}, 0, false},
      {"one dollar left", 4, {1, 1, 2, 2, 3, 3, 5, 5, 6, 6}, 1, false},
      {"nothing left", 4, {1, 1, 2, 2, 3, 3, 5, 5, 6, 6}, 0, true},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    Set_cubes(*g, c.cubes);
    if (c.pier != 0) g->Click(Ctl::Piers, c.pier);
    g->st.cash = c.cash;
    g->Click(Ctl::Command1);
    EXPECT_EQ(g->st.phase, c.flies_empty ? flight : boarding) << c.name;
    EXPECT_EQ(g->host.messages, c.flies_empty ? std::vector<std::string>{}
                                              : std::vector<std::string>{"Выберите хоть одного пассажира"})
        << c.name;
  }

  // With the last dollar the cube comes to the pier and boards after all.
  auto g = kvtest::New_game();
  Set_cubes(*g, {1, 1, 2, 2, 3, 3, 5, 5, 6, 6});
  g->Click(Ctl::Piers, 4);
  g->st.cash = 1;
  g->Click(Ctl::Command1);
  EXPECT_EQ(g->host.messages, std::vector<std::string>{"Выберите хоть одного пассажира"});
  g->Click(Ctl::LB_Cub, 7);
  g->Click(Ctl::CMD_up);  // 5 to 4, the last dollar
  g->Click(Ctl::LB_Cub, 7);
  g->Click(Ctl::LB_Cub, 7);
  EXPECT_EQ(g->st.seat_color[1], 4);
  g->Click(Ctl::Command1);
  EXPECT_EQ(g->st.phase, tickets);
  EXPECT_EQ(g->st.n_pass, 1);
}

// Nothing pays during an empty flight: nobody is aboard to deliver and no card
// is assigned. Were money to come all the same, a cube turned to the pier
// finds the aeroplane gone and stays on the board.
TEST(Day, NoCubeBoardsAnAeroplaneThatLeftEmpty) {
  auto g = kvtest::New_game();
  Game_state& s = g->st;
  Set_cubes(*g, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5});
  g->Click(Ctl::Piers, 6);  // an upgrade, which cannot pay while switch 3 is off
  s.cash = 0;
  g->Click(Ctl::Command1);
  ASSERT_EQ(s.phase, flight);
  g->Click(Ctl::Check1, 4);  // switch 4 lifts the colour rule
  EXPECT_EQ(s.cash, 0);
  s.cash = 2;  // given by hand
  g->Click(Ctl::LB_Cub, 9);
  g->Click(Ctl::CMD_down);  // 5 to 6
  g->Click(Ctl::LB_Cub, 9);
  EXPECT_EQ(s.cube_val[9], 6);
  EXPECT_TRUE(g->bd.LB_Cub[9].visible);
  EXPECT_EQ(s.n_pass, 0);
  g->Click(Ctl::Command1);
  EXPECT_EQ(s.day, 2);
}

// With no money in hand, the upgrades not yet spent may still pay: with
// switch 3 on each one spent pays 2$, with it off the first turns it on and
// the second pays. The aeroplane leaves empty only when none of that can be had.
TEST(Day, EmptyFlightOnlyWhenNoUpgradeCanPay) {
  struct Case {
    const char* name;
    int upg3;
    int upgrades;
    bool flies_empty;
  } cases[] = {
      {"switch 3 on, one upgrade", 1, 1, false},
      {"switch 3 on, no upgrade", 1, 0, true},
      {"switch 3 off, one upgrade", 0, 1, true},
      {"switch 3 off, two upgrades", 0, 2, false},
      {"switch 3 off, three upgrades", 0, 3, false},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    Set_cubes(*g, {2, 2, 3, 3, 4, 4, 5, 5, 6, 6});
    g->Click(Ctl::Piers, 1);
    g->st.cash = 0;
    g->st.upg3 = c.upg3;
    g->st.upgrades = c.upgrades;
    g->game.Show_all();
    g->Click(Ctl::Command1);
    EXPECT_EQ(g->st.phase, c.flies_empty ? flight : boarding) << c.name;
    EXPECT_EQ(g->host.messages,
              c.flies_empty ? std::vector<std::string>{} : std::vector<std::string>{"Выберите хоть одного пассажира"})
        << c.name;
  }
}

// Pier 6 with switch 3 on and the last dollars spent: the upgrade it gives is
// money, so the button refuses, and the player spends it, turns a cube and boards.
TEST(Day, AnUpgradeThatPaysLetsACubeBoard) {
  auto g = kvtest::New_game();
  Game_state& s = g->st;
  Set_cubes(*g, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5});
  s.upg3 = 1;  // taken on an earlier day
  g->game.Show_all();
  g->Click(Ctl::Piers, 6);
  g->Click(Ctl::LB_Cub, 1);
  for (int turn = 0; turn < 3; ++turn) g->Click(Ctl::CMD_down);  // 1 to 4, the last three dollars
  g->Click(Ctl::LB_Cub, 1);  // deselected: 4 is not the pier
  ASSERT_EQ(s.cash, 0);
  ASSERT_EQ(s.upgrades, 1);

  g->Click(Ctl::Command1);
  EXPECT_EQ(g->host.messages, std::vector<std::string>{"Выберите хоть одного пассажира"});
  EXPECT_EQ(s.phase, boarding);

  g->Click(Ctl::Label8, 6);  // the upgrade pays 2$
  EXPECT_EQ(s.cash, 2);
  g->Click(Ctl::LB_Cub, 9);
  g->Click(Ctl::CMD_down);  // 5 to 6
  g->Click(Ctl::LB_Cub, 9);  // boards
  EXPECT_EQ(s.seat_color[1], 5);
  g->Click(Ctl::Command1);
  EXPECT_EQ(s.phase, tickets);
  EXPECT_EQ(s.n_pass, 1);
  EXPECT_EQ(g->host.messages.size(), 1u);
}

TEST(Day, PromptsForEachPassengerThenTakesOff) {
  auto g = kvtest::New_game();
  Game_state& s = g->st;
  g->To_tickets(3, {1, 3, 5});
  EXPECT_EQ(s.phase, tickets);
  EXPECT_EQ(s.n_pass, 3);
  EXPECT_EQ(g->bd.Command1.caption, "Выберите маршруты для  1 пассажира и нажмите сюда.");
  EXPECT_EQ(g->bd.LB_Cub_Pl[1].fore, White);
  EXPECT_EQ(g->bd.LB_Cub_Pl[2].fore, Black);
  for (int p = 1; p <= 3; ++p) {
    g->game.Set_seat_dest(p, 5);  // settled already: the press moves on
    g->Click(Ctl::Command1);
  }
  EXPECT_EQ(s.phase, flight);
  EXPECT_EQ(s.cur_pass, 1);
  EXPECT_EQ(g->bd.Command1.caption, "Полетели. Нажмите, когда прилетите.");
  EXPECT_EQ(s.fuel, 4 - 3 + 4);
}

TEST(Day, TakeOffFuel) {
  struct Case {
    int fuel;
    std::initializer_list<int> cubes;  // those that board
    int fuel_plus, after;
  } cases[] = {
      {4, {1}, 0, 7}, {2, {1}, 1, 6}, {4, {1, 3, 5, 7}, 0, 4}, {9, {1, 3, 5, 7}, 0, 7}, {3, {1, 3}, 3, 7},
      {0, {1, 3, 5, 7}, 2, 2},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->st.fuel_plus = c.fuel_plus;
    g->st.upg4 = 1;  // cubes of any colour board together
    g->To_tickets(1, c.cubes);
    ASSERT_EQ(g->st.n_pass, static_cast<int>(c.cubes.size()));
    g->Set_hand({});  // no card bonus at take-off
    g->st.fuel = c.fuel;
    // Each passenger's destination chosen on the map, then the next press.
    for (std::size_t p = 1; p <= c.cubes.size(); ++p) {
      g->Click(Ctl::Command1);
      ASSERT_EQ(g->st.phase, map_choice);
      g->Click(Ctl::LB_Location, 2);
      g->Click(Ctl::Command1);
    }
    EXPECT_EQ(g->st.phase, flight);
    EXPECT_EQ(g->st.fuel, c.after) << c.fuel << " " << c.cubes.size() << " " << c.fuel_plus;
  }
}

// Flies the day's passengers nowhere and ends the day.
void End_a_day(kvtest::Test_game& g) {
  g.To_tickets(1, {1});
  g.game.Set_seat_dest(1, 13);
  g.Click(Ctl::Command1);
  g.Click(Ctl::Command1);
}

TEST(Day, TheDaysEnd) {
  auto g = kvtest::New_game();
  Game_state& s = g->st;
  g->Choose_bonus({2, 4, 9});
  g->To_tickets(6, {1});  // pier 6: one upgrade, which lapses
  g->Click(Ctl::LB_Card, 1);  // assigned: it leaves the hand tonight
  const int assigned = s.hand[1];
  g->Click(Ctl::Command1);
  ASSERT_EQ(s.phase, flight);
  g->Click(Ctl::LB_Location, 2);  // the destination was card 1's
  const int cash = s.cash;
  g->Click(Ctl::Command1);
  EXPECT_EQ(s.day, 2);
  EXPECT_EQ(s.cash, cash + s.best_city + 1);
  EXPECT_EQ(s.upgrades, 0);
  EXPECT_EQ(s.plane_loc, 1);
  EXPECT_EQ(s.flown, 0);
  EXPECT_EQ(s.pier, 0);
  EXPECT_EQ(s.n_pass, 1);
  EXPECT_EQ(s.card_state[assigned], 0);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(g->bd.Piers[p].back, White);
  EXPECT_EQ(g->bd.LB_week.left, 468);
  EXPECT_EQ(g->bd.LB_week.top, 755);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_FALSE(g->bd.LB_Cub_Pl[seat].visible);
  ASSERT_FALSE(g->host.messages.empty());
  EXPECT_EQ(g->host.messages.back() + "Начинаем новый день\r\n", s.log_text);
  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(g->bd.LB_Card[k].left, 796);
    EXPECT_EQ(g->bd.LB_Card[k].back, White);
    EXPECT_EQ(s.card_pass[k], 0);
  }
}

TEST(Day, NewDayDiscardsDownToTheLimit) {
  struct Case {
    int kept_in_hand;
    int phase_after;
  } cases[] = {{2, discard}, {1, boarding}, {0, boarding}};
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->Set_hand({});
    for (int k = 1; k <= c.kept_in_hand; ++k) g->game.Draw_card();
    End_a_day(*g);
    EXPECT_EQ(g->st.phase, c.phase_after) << c.kept_in_hand;
    if (c.phase_after == discard) {
      EXPECT_EQ(g->bd.Command1.caption, "Сбросьте лишние карты до  3");
      g->Click(Ctl::Command1);  // still 4 cards: stays
      EXPECT_EQ(g->st.phase, discard);
      int slot = 1;
      while (g->st.hand[slot] == 0) ++slot;
      g->Click(Ctl::LB_Card, slot);
      EXPECT_EQ(g->st.fuel, 4 - 1 + 4 - 0);  // a plain discard pays nothing
      g->Click(Ctl::Command1);
      EXPECT_EQ(g->st.phase, boarding);
      EXPECT_EQ(g->bd.Command1.caption, "Набираем пассажиров");
    }
  }
}

TEST(Day, MapChoiceMainButtonOnlyRefreshes) {
  auto g = kvtest::New_game();
  g->To_tickets(1, {1});
  g->Set_hand({});
  g->Click(Ctl::Command1);  // no card: map choice
  EXPECT_EQ(g->st.phase, map_choice);
  g->Click(Ctl::Command1);
  EXPECT_EQ(g->st.phase, map_choice);
  EXPECT_EQ(g->host.messages.size(), 1u);
}

TEST(Day, SixthDayEndsWithTheFinalScore) {
  auto g = kvtest::New_game();
  g->Choose_bonus({2, 4, 9});
  for (int d = 1; d <= 6; ++d) {
    End_a_day(*g);
    while (g->st.phase == discard) {
      int slot = 1;
      while (g->st.hand[slot] == 0) ++slot;
      g->Click(Ctl::LB_Card, slot);
      g->Click(Ctl::Command1);
    }
  }
  EXPECT_TRUE(g->game.Over());
  EXPECT_TRUE(g->host.ended);
  EXPECT_EQ(g->st.day, 7);
  EXPECT_EQ(g->bd.LB_week.left, 408 + 5 * 60);  // no move after the sixth day
  EXPECT_EQ(g->host.messages.size(), 6u);       // five day logs and the final box
  EXPECT_EQ(g->host.messages.back(), "Неделя закончена. Вы заработали " + Num(g->st.cash) + "$");
  const int cash = g->st.cash;
  const std::string log = g->st.log_text;
  g->st.pier = 0;
  g->Click(Ctl::Piers, 6);  // no click acts any more
  g->game.Click(Ctl::Command1, 0);
  EXPECT_EQ(g->st.cash, cash);
  EXPECT_EQ(g->st.pier, 0);
  EXPECT_EQ(g->st.log_text, log);
}

}  // namespace
