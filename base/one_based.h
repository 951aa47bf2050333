// A fixed-size array indexed from Lo to Hi, as the game's own arrays are.
// An index outside the bounds throws, so an off-by-one fails loudly instead of
// silently changing the neighbouring seat, slot or card.
#pragma once
#include <array>
#include <stdexcept>
#include <string>

namespace kv {

template <class T, int Lo, int Hi>
class One_based {
  static_assert(Hi >= Lo);

 public:
  static constexpr int lo = Lo;
  static constexpr int hi = Hi;

  T& operator[](int i) { return items_[Offset(i)]; }
  const T& operator[](int i) const { return items_[Offset(i)]; }
  static constexpr bool In_range(int i) { return i >= Lo && i <= Hi; }
  void Fill(const T& v) { items_.fill(v); }
  bool operator==(const One_based&) const = default;

 private:
  static std::size_t Offset(int i) {
    if (!In_range(i))
      throw std::out_of_range("index " + std::to_string(i) + " outside " +
                              std::to_string(Lo) + ".." + std::to_string(Hi));
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, Hi - Lo + 1> items_{};
};

}  // namespace kv
