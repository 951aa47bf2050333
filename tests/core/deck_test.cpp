/*
 * Tests for drawing and shuffling cards through Game, each on a fresh fixture game. They cover
 * where Add_cart puts a card and how it reorders the hand, what a full hand does, and which marks
 * stay with a slot and which with a card. They also check that Draw_card takes the deck in order
 * and reshuffles only discarded cards. The card states seen here are 0 for a card in neither deck
 * nor hand, 1 for the deck and 2 for the hand.
 */
#include "fixture.h"

using namespace kv;

namespace {

// Slots are numbered from 1, so the first n cards are hand[1] to hand[n].
std::vector<int> Hand(const Game_state& s, int n) {
  std::vector<int> v;
  for (int k = 1; k <= n; ++k) v.push_back(s.hand[k]);
  return v;
}

// The hand after one draw, for hands with gaps, runs and a full hand.
TEST(Deck, DrawFillsTheFirstEmptySlotAndSortsEachRun) {
  // Worked case: {6,0,0,2} with 4 fills slot 2 to give 6,4,0,2. Only the run before the gap is
  // sorted, so the result is 4,6,0,2.
  struct Case {
    std::vector<int> before;
    int drawn;
    std::vector<int> after;
  } cases[] = {
      {{6, 0, 2, 9}, 4, {2, 4, 6, 9}},
      {{6, 0, 0, 2}, 4, {4, 6, 0, 2}},
      {{3, 9, 0, 5, 12}, 7, {3, 5, 7, 9, 12}},
      {{}, 5, {5}},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->st.hand.Fill(0);
    for (std::size_t k = 0; k < c.before.size(); ++k) g->st.hand[static_cast<int>(k) + 1] = c.before[k];
    g->game.Add_cart(c.drawn);
    EXPECT_EQ(Hand(g->st, static_cast<int>(c.after.size())), c.after);
    EXPECT_EQ(g->st.card_state[c.drawn], 2);
  }
}

// All fifteen slots hold cards 21 to 35; the drawn card is still marked as in hand, though it
// lands in no slot.
TEST(Deck, FullHandLosesTheDrawnCard) {
  auto g = kvtest::New_game();
  for (int k = 1; k <= 15; ++k) g->st.hand[k] = 20 + k;
  g->game.Add_cart(7);
  EXPECT_EQ(g->st.card_state[7], 2);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(g->st.hand[k], 20 + k);
}

// card_pass belongs to slot 2 and does not move with card 11 into slot 3, while card_state follows
// the card itself.
TEST(Deck, SlotMarksStayWithTheSlotWhenTheSortMovesCards) {
  auto g = kvtest::New_game();
  g->st.hand.Fill(0);
  g->st.hand[1] = 10;
  g->st.hand[2] = 11;
  g->st.card_pass[2] = 2;
  g->st.card_state[11] = 3;
  g->game.Add_cart(5);
  EXPECT_EQ(Hand(g->st, 3), (std::vector<int>{5, 10, 11}));
  EXPECT_EQ(g->st.card_pass[2], 2);  // now beside card 10
  EXPECT_EQ(g->st.card_pass[3], 0);
  EXPECT_EQ(g->st.card_state[11], 3);
}

// All twelve cards start out of play with an empty hand, so Mix_cards builds the whole deck; each
// draw must take the card at deck_pos and advance it by one.
TEST(Deck, DrawsInDeckOrderThenReshufflesOnlyTheDiscards) {
  auto g = kvtest::New_game();
  Game_state& s = g->st;
  for (int c = 1; c <= 12; ++c) s.card_state[c] = 0;
  s.hand.Fill(0);
  g->game.Mix_cards();
  const auto order = s.deck;
  for (int n = 1; n <= 12; ++n) {
    const int before = s.deck_pos;
    g->game.Draw_card();
    EXPECT_EQ(s.card_state[order[before]], 2);
    EXPECT_EQ(s.deck_pos, before + 1);
  }
  // Two cards discarded: the next draw shuffles and takes the first of them in
  // the new order, the draw after it the other.
  const int a = s.hand[3], b = s.hand[8];
  s.card_state[a] = s.card_state[b] = 0;
  s.hand[3] = s.hand[8] = 0;
  g->game.Draw_card();
  // The reshuffling draw took whichever of the two discards comes first in the new deck order.
  int first = 0;
  for (int p = 1; p <= 12 && first == 0; ++p)
    if (s.deck[p] == a || s.deck[p] == b) first = s.deck[p];
  EXPECT_EQ(s.card_state[first], 2);
  EXPECT_EQ(s.card_state[first == a ? b : a], 1);
  g->game.Draw_card();
  EXPECT_EQ(s.card_state[a], 2);
  EXPECT_EQ(s.card_state[b], 2);
  // Nothing left anywhere: the draw ends without a card.
  const auto hand = s.hand;
  // All twelve cards are now in the hand, so there is neither deck nor discard to draw from.
  g->game.Draw_card();
  EXPECT_EQ(s.hand, hand);
}

TEST(Deck, ShuffleKeepsHandCardsOutOfTheDraw) {
  auto g = kvtest::New_game();
  const auto hand = g->st.hand;
  // State 3 on a hand card must survive Mix_cards, and the next hand card must keep its 2.
  g->st.card_state[hand[1]] = 3;
  g->game.Mix_cards();
  EXPECT_EQ(g->st.card_state[hand[1]], 3);
  EXPECT_EQ(g->st.card_state[hand[2]], 2);
  for (int n = 0; n < 6; ++n) g->game.Draw_card();
  // Six hand cards plus six draws fill slots 1 to 12 only if the shuffle left the hand's cards out
  // of the deck.
  for (int k = 1; k <= 12; ++k) EXPECT_NE(g->st.hand[k], 0);  // twelve different cards
  g->game.Show_all();
  EXPECT_EQ(g->game.Check_invariants(), "");
}

}  // namespace
