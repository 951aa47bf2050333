/*
 * Tests of a new game's setup and of small helpers. They check the starting state and window
 * model, and the bonus cards and town markers across seeds. They check that one seed always gives
 * the same game and that the game acts only after one activation. The log helpers and label
 * refresh are covered too. All tests run on the small files, so there are twelve cards and ten
 * cubes.
 */
#include <set>

#include "fixture.h"

using namespace kv;

namespace {

TEST(Setup, StateAndWindowAfterANewGame) {
  auto g = kvtest::New_game();
  const Game_state& s = g->st;
  EXPECT_EQ(s.phase, boarding);
  EXPECT_EQ(s.day, 1);
  EXPECT_EQ(s.cash, 3);
  EXPECT_EQ(s.fuel, 4);
  EXPECT_EQ(s.hand_limit, 3);
  EXPECT_EQ(s.draw_count, 2);
  EXPECT_EQ(s.fuel_plus + s.ticket_fuel + s.xmas_bonus + s.upgrades + s.pier + s.sel_cube, 0);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(s.upg(k), 0);
  EXPECT_EQ(s.plane_loc, 1);
  EXPECT_EQ(s.n_pass, 1);
  EXPECT_EQ(s.n_cards, 12);
  // Seven is one past the six cards dealt into the hand.
  EXPECT_EQ(s.deck_pos, 7);
  EXPECT_EQ(s.log_text, "");
  EXPECT_EQ(g->game.Check_invariants(), "");

  // Six cards in slots 1 to 6, ascending, in hand; the rest in the deck.
  for (int k = 1; k <= 6; ++k) {
    ASSERT_NE(s.hand[k], 0);
    EXPECT_EQ(s.card_state[s.hand[k]], 2);
    if (k > 1) {
      EXPECT_LT(s.hand[k - 1], s.hand[k]);
    }
  }
  for (int k = 7; k <= 15; ++k) EXPECT_EQ(s.hand[k], 0);
  int in_deck = 0;
  for (int c = 1; c <= 12; ++c) in_deck += s.card_state[c] == 1;
  EXPECT_EQ(in_deck, 6);

  // Cubes: two of each colour, all rolled and shown in the row of their value.
  for (int i = 1; i <= 10; ++i) {
    // Cube i has colour (i+1)/2, so cubes 1 and 2 are colour 1 and cubes 9 and 10 are colour 5.
    EXPECT_EQ(s.cube_color[i], (i + 1) / 2);
    EXPECT_GE(s.cube_val[i], 1);
    EXPECT_LE(s.cube_val[i], 6);
    EXPECT_TRUE(g->bd.LB_Cub[i].visible);
    EXPECT_EQ(g->bd.LB_Cub[i].back, s.colors[s.cube_color[i]]);
  }

  // The window: refreshed gauges, cash, token; hand labels at 34, 68, ... 510.
  const char* gauges[6] = {"4", "0", "0", "3", "2", "0"};
  // The first gauge shows the starting fuel of 4, as the pier tests show Label8[1] following the
  // fuel.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(g->bd.Label8[k].caption, gauges[k - 1]);
  EXPECT_EQ(g->bd.LB_Cash.caption, " 3$");
  EXPECT_FALSE(g->bd.LB_upgrade.visible);
  EXPECT_EQ(g->bd.Image_plan.left, 488);
  EXPECT_EQ(g->bd.Image_plan.top, 543);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(g->bd.LB_Cub_Total[i].caption, "0");
  for (int k = 1; k <= 15; ++k) {
    // Slot k sits at 34k, so slot 15 is at 510, and only the six filled slots are visible.
    EXPECT_EQ(g->bd.LB_Card[k].top, 34 * k);
    EXPECT_EQ(g->bd.LB_Card[k].left, 796);
    EXPECT_EQ(g->bd.LB_Card[k].visible, k <= 6);
  }
  EXPECT_EQ(g->bd.Command1.caption, "Набираем пассажиров");
}

TEST(Setup, BonusCardsAndMarkers) {
  // Several seeds, so the checks hold for more than one deal.
  for (int seed : {1, 2, 3, 77, 4000}) {
    auto g = kvtest::New_game(kvtest::Small_files(), seed);
    std::set<std::string> captions;
    for (int s = 1; s <= 3; ++s) captions.insert(g->bd.LB_Card_bonus[s].caption);
    EXPECT_EQ(captions.size(), 3u);
    // rfind from position 0 can only match at the start, so this checks each caption's prefix.
    for (const auto& c : captions) EXPECT_EQ(c.rfind("Карта ", 0), 0u) << c;

    for (int j = 1; j <= 4; ++j) EXPECT_EQ(g->st.markers[1][j], 0);
    for (int i = 2; i <= 13; ++i) {
      const Control& loc = g->bd.LB_Location[i];
      for (int j = 1; j <= 4; ++j) {
        // Town i owns markers 4(i-2)+1 to 4(i-2)+4, so town 13's last marker is LB_bonus[48].
        // Marker j sits 5+18j right of its location, for example 23 for j=1, and 10 above it, with
        // a higher z.
        const Control& m = g->bd.LB_bonus[4 * (i - 2) + j];
        EXPECT_TRUE(m.visible);
        EXPECT_EQ(m.left, loc.left + 5 + 18 * j);
        EXPECT_EQ(m.top, loc.top - 10);
        EXPECT_EQ(m.back, g->st.colors[g->st.markers[i][j]]);
        EXPECT_GT(m.z, g->bd.LB_Location[i].z);
      }
    }
  }
}

TEST(Setup, OneSeedOneGame) {
  auto a = kvtest::New_game(kvtest::Small_files(), 99);
  auto b = kvtest::New_game(kvtest::Small_files(), 99);
  auto c = kvtest::New_game(kvtest::Small_files(), 100);
  // The seeded parts of the state are compared; seed 100 must differ in at least one of them.
  auto same = [](const Game& x, const Game& y) {
    return x.st.bonus_used == y.st.bonus_used && x.st.markers == y.st.markers &&
           x.st.cube_val == y.st.cube_val && x.st.deck == y.st.deck && x.st.hand == y.st.hand;
  };
  EXPECT_TRUE(same(a->game, b->game));
  EXPECT_FALSE(same(a->game, c->game));
  // The window model too, control by control.
  const auto ca = a->bd.All(), cb = b->bd.All();
  // Controls are compared pairwise in the order All returns them, and a failure names the control
  // and its index.
  for (std::size_t i = 0; i < ca.size(); ++i) EXPECT_EQ(*ca[i], *cb[i]) << Ctl_name(ca[i]->id) << ca[i]->index;
}

TEST(Setup, RunsOnceAndNoClickBeforeIt) {
  kvtest::Fake_host host;
  // The folder is set by hand instead of through New_game, so the game exists before Activate is
  // called.
  host.folder = kvtest::Write_files(kvtest::Small_files());
  Game g(host);
  g.Click(Ctl::Piers, 1);  // before the set-up nothing acts
  EXPECT_EQ(g.st.pier, 0);
  ASSERT_TRUE(g.Activate());
  const auto deck = g.st.deck;
  // Activate reports success again, but the deck keeps the order from the first setup.
  EXPECT_TRUE(g.Activate());  // a second activation sets up nothing
  EXPECT_EQ(g.st.deck, deck);
}

TEST(Log, AddLogAndStrDup) {
  auto g = kvtest::New_game();
  g->game.Add_log("a");
  g->game.Add_log("b");
  // Each entry ends in a carriage return and line feed, and Text1 shows the same text.
  EXPECT_EQ(g->st.log_text, "a\r\nb\r\n");
  EXPECT_EQ(g->bd.Text1.caption, g->st.log_text);
  // Text typed into the log is kept, and the next entry follows it directly with no line break
  // before it.
  g->game.Set_log_text(g->st.log_text + "typed");  // the player's own words stay
  g->game.Add_log("c");
  EXPECT_EQ(g->st.log_text, "a\r\nb\r\ntypedc\r\n");
  EXPECT_EQ(StrDup("ab", 3), "ababab");
  // A count of zero or less gives an empty string.
  EXPECT_EQ(StrDup("ab", 0), "");
  EXPECT_EQ(StrDup("ab", -2), "");
  // Positive numbers get a leading space, and negative ones their minus sign.
  EXPECT_EQ(Num(5), " 5");
  EXPECT_EQ(Num(-5), "-5");
}

TEST(Refresh, CashAndCardLabels) {
  auto g = kvtest::New_game();
  g->st.cash = -2;
  g->game.Show_all();
  EXPECT_EQ(g->bd.LB_Cash.caption, "-2$");
  // Set_hand redraws the window; each card label shows the card's number, a mark for its kind and
  // its name, and the labels from card 4 on stay hidden.
  g->Set_hand({1, 2, 3});
  EXPECT_EQ(g->bd.LB_Card[1].caption, " 1 $ Whitehorse");
  EXPECT_EQ(g->bd.LB_Card[2].caption, " 2 T Skagway");
  EXPECT_EQ(g->bd.LB_Card[3].caption, " 3 У Muncho Lake");
  EXPECT_FALSE(g->bd.LB_Card[4].visible);
}

}  // namespace
