/*
 * Tests of spending upgrades by clicking switches (Check1) and gauges (Label8). The checks cover
 * the cash and log line a gauge gives when upg3 is on, the LB_upgrade indicator, and the caps each
 * gauge stops at. Every game starts with 3$ of cash.
 */
#include "fixture.h"

using namespace kv;

namespace {

TEST(Upgrades, SpendingOnSwitchesAndGauges) {
  struct Case {
    const char* name;
    Ctl control;
    int element;
    int upg3, upgrades;
    int cash_after, upgrades_after;
    bool log_line;
  } cases[] = {
      {"switch 3 does not pay for itself", Ctl::Check1, 3, 0, 1, 3, 0, false},
      {"gauge 6 with switch 3", Ctl::Label8, 6, 1, 2, 5, 1, true},
      {"no upgrade", Ctl::Check1, 1, 0, 0, 3, 0, false},
      {"no upgrade, gauge", Ctl::Label8, 2, 1, 0, 3, 0, false},
      {"gauge 1 takes no click", Ctl::Label8, 1, 0, 1, 3, 1, false},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->st.upg3 = c.upg3;
    g->st.upgrades = c.upgrades;
    // The state is written directly, so the board is refreshed before the click that is checked.
    g->game.Show_all();
    g->Click(c.control, c.element);
    EXPECT_EQ(g->st.cash, c.cash_after) << c.name;
    EXPECT_EQ(g->st.upgrades, c.upgrades_after) << c.name;
    EXPECT_EQ(g->st.log_text == "Получили 2$ за улучшение \r\n", c.log_line) << c.name;
    EXPECT_EQ(g->bd.LB_upgrade.visible, c.upgrades_after > 0) << c.name;
  }
}

TEST(Upgrades, SwitchesTurnOnceAndShowTheirState) {
  auto g = kvtest::New_game();
  g->Click(Ctl::Check1, 5);  // no upgrade: stays off
  EXPECT_EQ(g->st.upg5, 0);
  EXPECT_FALSE(g->bd.Check1[5].checked);
  g->st.upgrades = 2;
  g->Click(Ctl::Check1, 5);
  EXPECT_EQ(g->st.upg5, 1);
  EXPECT_TRUE(g->bd.Check1[5].checked);
  // The second click still uses up an upgrade although the switch is already on, which leaves
  // upgrades at 0.
  g->Click(Ctl::Check1, 5);  // already on: spent all the same, stays on
  EXPECT_EQ(g->st.upg5, 1);
  EXPECT_TRUE(g->bd.Check1[5].checked);
  EXPECT_EQ(g->st.upgrades, 0);
}

TEST(Upgrades, GaugesRiseToTheirCaps) {
  struct Case {
    int gauge;
    std::vector<int> levels;  // after each of the spent upgrades
  } cases[] = {
      {2, {1, 2, 3, 3}},
      {3, {2, 4, 6, 6}},
      {4, {4, 5, 6, 6}},
      {5, {3, 4, 5, 5}},
      {6, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->st.upgrades = static_cast<int>(c.levels.size());
    g->st.upg3 = 1;
    for (int level : c.levels) {
      g->Click(Ctl::Label8, c.gauge);
      EXPECT_EQ(g->bd.Label8[c.gauge].caption, std::to_string(level)) << "gauge " << c.gauge;
    }
    // Each spent upgrade pays 2$ even once the gauge has reached its cap: four clicks on gauge 2
    // give 3 + 8 = 11$ although its caption stops at 3.
    EXPECT_EQ(g->st.cash, 3 + 2 * static_cast<int>(c.levels.size())) << "gauge " << c.gauge;
    EXPECT_EQ(g->st.upgrades, 0);
  }
}

}  // namespace
