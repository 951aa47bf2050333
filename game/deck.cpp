// The deck and the hand: shuffling, drawing and the sorted hand slots.
#include "game/game.h"

namespace kv {

void Game::Mix_cards() {
  for (int i = 1; i <= st.n_cards; ++i) {
    st.deck[i] = i;
    if (st.card_state[i] == 0) st.card_state[i] = 1;
  }
  for (int n = 0; n < 1000; ++n) {
    const int a = rnd.Integer(st.n_cards);
    const int b = rnd.Integer(st.n_cards);
    std::swap(st.deck[a], st.deck[b]);
  }
  st.deck_pos = 1;
}

void Game::Draw_card() {
  // One reshuffle at most: when every card is in hand or assigned there is
  // nothing to give, and the draw ends without a card.
  for (int pass = 0; pass < 2; ++pass) {
    while (st.deck_pos <= st.n_cards) {
      const int c = st.deck[st.deck_pos];
      st.deck_pos += 1;
      if (st.card_state[c] == 1) {
        Add_cart(c);
        return;
      }
    }
    if (pass == 0) Mix_cards();
  }
}

void Game::Add_cart(int cd) {
  st.card_state[cd] = 2;
  for (int k = 1; k <= Hand_slots; ++k) {
    if (st.hand[k] == 0) {
      st.hand[k] = cd;
      break;
    }
  }
  // Each run of filled slots is sorted by itself; empty slots stay where they are.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 1; i < Hand_slots; ++i) {
      if (st.hand[i + 1] != 0 && st.hand[i + 1] < st.hand[i]) {
        std::swap(st.hand[i], st.hand[i + 1]);
        swapped = true;
      }
    }
  }
}

}  // namespace kv
