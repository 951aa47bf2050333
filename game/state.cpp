/*
 * Maps switch numbers 1 to 7 onto the upg fields, throwing out_of_range for any other number, and
 * formats numbers with one leading blank when not negative.
 */
#include "game/state.h"

#include <stdexcept>

namespace kv {

int& Game_state::upg(int k) {
  switch (k) {
    case 1: return upg1;
    case 2: return upg2;
    case 3: return upg3;
    case 4: return upg4;
    case 5: return upg5;
    case 6: return upg6;
    case 7: return upg7;
  }
  throw std::out_of_range("no switch " + std::to_string(k));
}

int Game_state::upg(int k) const { return const_cast<Game_state*>(this)->upg(k); }

std::string Num(int n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

}  // namespace kv
