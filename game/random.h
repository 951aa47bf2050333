// The game's one random source: uniform numbers in [0, 1), seeded once per game.
#pragma once
#include <cstdint>
#include <random>

namespace kv {

class Random {
 public:
  void Seed(std::uint32_t seed) { gen_.seed(seed); }
  double Uniform() { return static_cast<double>(gen_()) / 4294967296.0; }
  // A whole number from 1 to n: the integer part of n times a uniform number, plus 1.
  int Integer(int n) { return static_cast<int>(n * Uniform()) + 1; }

 private:
  std::mt19937 gen_;
};

}  // namespace kv
