#include "fixture.h"

using namespace kv;

namespace {

TEST(Day, BoardingCannotEndWithoutAPassenger) {
  auto g = kvtest::New_game();
  g->Click(Ctl::Command1);
  EXPECT_EQ(g->host.messages, std::vector<std::string>{"Выберите хоть одного пассажира"});
  EXPECT_EQ(g->st.phase, boarding);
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
    int fuel, passengers, fuel_plus, after;
  } cases[] = {
      {4, 1, 0, 7}, {2, 1, 1, 6}, {4, 4, 0, 4}, {9, 4, 0, 7}, {3, 2, 3, 7}, {0, 4, 2, 2},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->st.fuel = c.fuel;
    g->st.fuel_plus = c.fuel_plus;
    g->st.upg4 = 1;
    std::initializer_list<int> four = {1, 3, 5, 7};
    g->To_tickets(1, four);
    // keep only the wanted number aboard
    g->st.n_pass = c.passengers;
    for (int p = 1; p <= 4; ++p) g->st.seat_dest[p] = 2;
    for (int p = 1; p <= c.passengers; ++p) g->game.Command1_Click();
    EXPECT_EQ(g->st.phase, flight);
    EXPECT_EQ(g->st.fuel, c.after) << c.fuel << " " << c.passengers << " " << c.fuel_plus;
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
    std::vector<int> hand;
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
