#pragma once
// Which of the 32 layers collide with which (private to engine/physics). Every
// pair collides until content says otherwise; the matrix is symmetric.
#include <array>
#include <cstdint>

namespace zv {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { masks_.fill(~0u); }

  bool Collide(int a, int b) const { return (masks_[static_cast<size_t>(a)] >> b) & 1u; }
  // Returns true when the pair went from ignored to colliding (existing
  // objects then need their pairs found again).
  bool Set(int a, int b, bool ignore) {
    const bool was = Collide(a, b);
    if (ignore) {
      masks_[static_cast<size_t>(a)] &= ~(1u << b);
      masks_[static_cast<size_t>(b)] &= ~(1u << a);
    } else {
      masks_[static_cast<size_t>(a)] |= 1u << b;
      masks_[static_cast<size_t>(b)] |= 1u << a;
    }
    return !was && !ignore;
  }

 private:
  std::array<uint32_t, kLayers> masks_;
};

}  // namespace zv
