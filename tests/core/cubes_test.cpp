/*
 * Tests the cubes on the board: where Show_cube places each one, which cubes New_cube rolls again,
 * turning the selected cube up or down for a dollar or a free turn, and selecting and deselecting.
 * Each case starts a fresh game and sets values and captions directly. It drives the game through
 * Click and checks the LB_Cub controls alongside the state.
 */
#include "fixture.h"

using namespace kv;

namespace {

TEST(Cubes, LayoutByValueAndIndex) {
  auto g = kvtest::New_game();
  for (int i = 1; i <= 10; ++i) g->st.cube_val[i] = 3;
  g->game.Show_cube();
  for (int i = 1; i <= 10; ++i) {
    // A cube's row comes from its value and its column from its place among cubes of that value:
    // top = 92 + 100 × (value − 1), so 3 gives 292; left = 82 + 30 × (column − 1).
    EXPECT_EQ(g->bd.LB_Cub[i].left, 82 + 30 * (i - 1));
    EXPECT_EQ(g->bd.LB_Cub[i].top, 292);
    // Cubes are drawn above the pier they sit on.
    EXPECT_GT(g->bd.LB_Cub[i].z, g->bd.Piers[3].z);
  }
  // A cube turned into a row takes its column by index.
  g->st.cube_val[5] = 1;
  // Cubes 2 and 5 now show 1, so cube 2 takes column 1 and cube 5 column 2. Cubes 1 and 3 become
  // the first two among those left at 3.
  g->st.cube_val[2] = 1;
  g->game.Show_cube();
  EXPECT_EQ(g->bd.LB_Cub[2].left, 82);
  EXPECT_EQ(g->bd.LB_Cub[5].left, 112);
  EXPECT_EQ(g->bd.LB_Cub[1].left, 82);
  EXPECT_EQ(g->bd.LB_Cub[3].left, 112);
}

TEST(Cubes, NewDayRollsOnlyBoardedCubes) {
  auto g = kvtest::New_game();
  const auto before = g->st.cube_val;
  // Zero and hidden stands for a cube that has boarded; New_cube rolls only such cubes and shows
  // them again.
  g->st.cube_val[4] = 0;
  g->bd.LB_Cub[4].visible = false;
  g->game.New_cube();
  for (int i = 1; i <= 10; ++i)
    if (i != 4) {
      EXPECT_EQ(g->st.cube_val[i], before[i]);
    }
  EXPECT_NE(g->st.cube_val[4], 0);
  EXPECT_EQ(g->bd.LB_Cub[4].caption, std::to_string(g->st.cube_val[4]));
  EXPECT_TRUE(g->bd.LB_Cub[4].visible);
}

// Turning the selected cube: wrap, price, free turns and refusals.
TEST(Cubes, Turning) {
  struct Case {
    const char* name;
    Ctl button;
    int value, cash, free_turns;
    bool selected;
    // In these cases a turn costs nothing and uses one free turn only while more than one is left.
    // Otherwise it costs a dollar and free_turns still drops by one. With no cash the turn is
    // refused even with free turns in hand.
    int value_after, cash_after, free_after;
  } cases[] = {
      {"V wraps 6 to 1", Ctl::CMD_down, 6, 3, 0, true, 1, 2, -1},
      {"^ wraps 1 to 6", Ctl::CMD_up, 1, 3, 0, true, 6, 2, -1},
      {"last dollar", Ctl::CMD_down, 2, 1, 0, true, 3, 0, -1},
      {"no money", Ctl::CMD_down, 2, 0, 0, true, 2, 0, 0},
      {"no money, free turn", Ctl::CMD_down, 2, 0, 2, true, 2, 0, 2},
      {"free turn", Ctl::CMD_up, 4, 3, 2, true, 3, 3, 1},
      {"one left is not free", Ctl::CMD_up, 4, 3, 1, true, 3, 2, 0},
      {"nothing selected", Ctl::CMD_up, 4, 3, 0, false, 4, 3, 0},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->st.cube_val[7] = c.value;
    g->bd.LB_Cub[7].caption = std::to_string(c.value);
    g->st.cash = c.cash;
    g->st.free_turns = c.free_turns;
    // The cube is laid out first, so its top can be checked against the value after the turn.
    g->game.Show_cube();
    if (c.selected) g->Click(Ctl::LB_Cub, 7);
    g->Click(c.button);
    EXPECT_EQ(g->st.cube_val[7], c.value_after) << c.name;
    EXPECT_EQ(g->bd.LB_Cub[7].caption, std::to_string(c.value_after)) << c.name;
    EXPECT_EQ(g->bd.LB_Cub[7].top, 92 + 100 * (c.value_after - 1)) << c.name;
    EXPECT_EQ(g->st.cash, c.cash_after) << c.name;
    EXPECT_EQ(g->st.free_turns, c.free_after) << c.name;
    // Turning keeps the cube selected; without a selection the button does nothing.
    EXPECT_EQ(g->st.sel_cube, c.selected ? 7 : 0) << c.name;
  }
}

TEST(Cubes, SelectionCycle) {
  auto g = kvtest::New_game();
  g->Click(Ctl::LB_Cub, 3);
  EXPECT_EQ(g->st.sel_cube, 3);
  EXPECT_EQ(g->bd.LB_Cub[3].border, Border::Sunken);
  g->Click(Ctl::LB_Cub, 5);  // another cube while one is selected: ignored
  EXPECT_EQ(g->st.sel_cube, 3);
  EXPECT_EQ(g->bd.LB_Cub[5].border, Border::None);
  g->Click(Ctl::LB_Cub, 3);  // deselected; no pier chosen, so it cannot board
  EXPECT_EQ(g->st.sel_cube, 0);
  EXPECT_EQ(g->bd.LB_Cub[3].border, Border::None);
  EXPECT_NE(g->st.cube_val[3], 0);
  g->Click(Ctl::LB_Cub, 3);
  EXPECT_EQ(g->st.sel_cube, 3);
}

}  // namespace
