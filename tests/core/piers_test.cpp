#include "fixture.h"

using namespace kv;

namespace {

TEST(Piers, EffectsAtOnce) {
  struct Case {
    int pier, fuel, upg2;
    int fuel_after, free_turns_after, upgrades_after, hand_after;
  } cases[] = {
      {1, 4, 0, 4, 0, 0, 6},
      {2, 4, 0, 4, 0, 0, 7},
      {3, 4, 0, 4, 0, 0, 6},
      {4, 6, 0, 7, 1, 0, 6},
      {4, 7, 1, 7, 2, 0, 6},
      {4, 9, 0, 9, 1, 0, 6},
      {5, 4, 0, 6, 0, 0, 6},
      {5, 6, 0, 7, 0, 0, 6},
      {5, 9, 0, 7, 0, 0, 6},
      {6, 4, 0, 4, 0, 1, 6},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->st.fuel = c.fuel;
    g->st.upg2 = c.upg2;
    g->Click(Ctl::Piers, c.pier);
    const std::string name = "pier " + std::to_string(c.pier) + " fuel " + std::to_string(c.fuel);
    EXPECT_EQ(g->st.pier, c.pier) << name;
    EXPECT_EQ(g->bd.Piers[c.pier].back, Yellow) << name;
    EXPECT_EQ(g->st.fuel, c.fuel_after) << name;
    EXPECT_EQ(g->st.free_turns, c.free_turns_after) << name;
    EXPECT_EQ(g->st.upgrades, c.upgrades_after) << name;
    EXPECT_EQ(g->bd.LB_upgrade.visible, c.upgrades_after > 0) << name;
    int in_hand = 0;
    for (int k = 1; k <= 15; ++k) in_hand += g->st.hand[k] != 0;
    EXPECT_EQ(in_hand, c.hand_after) << name;
    EXPECT_EQ(g->bd.Label8[1].caption, std::to_string(c.fuel_after)) << name;
  }
}

TEST(Piers, OnePierADay) {
  auto g = kvtest::New_game();
  g->Click(Ctl::Piers, 6);
  g->Click(Ctl::Piers, 2);
  EXPECT_EQ(g->st.pier, 6);
  EXPECT_EQ(g->st.upgrades, 1);
  EXPECT_EQ(g->bd.Piers[2].back, Slate_blue);
}

TEST(Boarding, ValueSeatsAndColourRule) {
  auto g = kvtest::New_game();
  Game_state& s = g->st;
  g->Board(2, {3});  // green, the day's first passenger
  EXPECT_EQ(s.first_color, 2);
  EXPECT_EQ(s.n_pass, 2);
  EXPECT_EQ(s.seat_color[1], 2);
  EXPECT_EQ(s.cube_val[3], 0);
  EXPECT_FALSE(g->bd.LB_Cub[3].visible);
  EXPECT_TRUE(g->bd.LB_Cub_Pl[1].visible);
  EXPECT_EQ(g->bd.LB_Cub_Pl[1].back, s.colors[2]);
  EXPECT_EQ(g->bd.LB_Cub_Pl[1].caption, "2");

  // A red cube showing 2 is refused (other colour); the second green boards.
  s.cube_val[5] = s.cube_val[4] = 2;
  g->bd.LB_Cub[5].caption = g->bd.LB_Cub[4].caption = "2";
  g->game.Show_cube();
  g->Click(Ctl::LB_Cub, 5);
  g->Click(Ctl::LB_Cub, 5);
  EXPECT_EQ(s.cube_val[5], 2);
  EXPECT_EQ(s.sel_cube, 0);
  g->Click(Ctl::LB_Cub, 4);
  g->Click(Ctl::LB_Cub, 4);
  EXPECT_EQ(s.seat_color[2], 2);
  EXPECT_EQ(s.n_pass, 3);

  // A cube that does not show the pier's number stays.
  s.cube_val[6] = 5;
  g->bd.LB_Cub[6].caption = "5";
  g->game.Show_cube();
  g->Click(Ctl::LB_Cub, 6);
  g->Click(Ctl::LB_Cub, 6);
  EXPECT_EQ(s.cube_val[6], 5);
}

TEST(Boarding, AnyColourWithPier3OrSwitch4AndFourSeatsAtMost) {
  for (int variant = 0; variant < 2; ++variant) {
    auto g = kvtest::New_game();
    Game_state& s = g->st;
    const int pier = variant == 0 ? 3 : 1;
    if (variant == 1) s.upg4 = 1;
    g->Board(pier, {1, 3, 5, 7, 9});  // five colours, one after another
    EXPECT_EQ(s.first_color, 1);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(s.seat_color[seat], seat);
    EXPECT_EQ(s.n_pass, 5);
    EXPECT_EQ(s.cube_val[9], pier);  // the fifth only deselected
    g->Click(Ctl::Command1);
    EXPECT_EQ(s.n_pass, 4);
  }
}

TEST(Boarding, NoPierNoBoarding) {
  auto g = kvtest::New_game();
  g->Click(Ctl::LB_Cub, 1);
  g->Click(Ctl::LB_Cub, 1);
  EXPECT_EQ(g->st.seat_color[1], 0);
}

// After boarding has ended a cube still boards (no phase is tested) into seat
// n_pass; it never makes the passengers aboard five.
TEST(Boarding, LateBoardingTakesSeatNPass) {
  auto g = kvtest::New_game();
  Game_state& s = g->st;
  g->To_tickets(4, {1, 2, 3});  // yellow, yellow, then green refused
  EXPECT_EQ(s.n_pass, 2);
  s.upg4 = 1;
  s.cube_val[6] = 4;
  g->bd.LB_Cub[6].caption = "4";
  g->game.Show_cube();
  g->Click(Ctl::LB_Cub, 6);
  g->Click(Ctl::LB_Cub, 6);
  EXPECT_EQ(s.seat_color[2], 3);  // seat 2 overwritten with the red passenger
  EXPECT_EQ(s.n_pass, 3);
  EXPECT_EQ(s.seat_color[3], 0);
  // Seat 3 is empty; one more cube would fill seat 3 and make n_pass 4.
  s.cube_val[8] = s.cube_val[10] = 4;
  g->bd.LB_Cub[8].caption = g->bd.LB_Cub[10].caption = "4";
  g->game.Show_cube();
  g->Click(Ctl::LB_Cub, 8);
  g->Click(Ctl::LB_Cub, 8);
  EXPECT_EQ(s.n_pass, 4);
  EXPECT_EQ(s.seat_color[4], 0);
  g->Click(Ctl::LB_Cub, 10);  // would be a fifth passenger: refused
  g->Click(Ctl::LB_Cub, 10);
  EXPECT_EQ(s.n_pass, 4);
  EXPECT_EQ(s.cube_val[10], 4);
}

}  // namespace
