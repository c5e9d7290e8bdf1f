#include "engine/core/DecimalText.h"

#include <cmath>
#include <cstdint>

namespace zv {
namespace {
// Exact powers of ten: a table, not std::pow, whose last bit is the library's.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExact = 22;

// value * 10^scale, dividing once while the power is exact.
double Scale(double value, int scale) {
  if (scale < 0 && -scale <= kLargestExact) return value / kPowersOfTen[-scale];
  while (scale > 0 && std::isfinite(value)) {
    const int step = scale < kLargestExact ? scale : kLargestExact;
    value *= kPowersOfTen[step];
    scale -= step;
  }
  while (scale < 0 && value != 0) {
    const int step = -scale < kLargestExact ? -scale : kLargestExact;
    value /= kPowersOfTen[step];
    scale += step;
  }
  return value;
}
}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  uint64_t mantissa = 0;
  int digits = 0;  // significant digits kept in the mantissa
  int scale = 0;   // the value is mantissa * 10^scale
  bool anyDigit = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    anyDigit = true;
    if (mantissa == 0 && c == '0') {
      if (point) --scale;  // leading zeros after the point only move it
      continue;
    }
    if (digits < 19) {
      mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
      ++digits;
      if (point) --scale;
    } else if (!point) {
      ++scale;  // a digit past the 19th, before the point, is read as a zero
    }
  }
  if (!anyDigit) return std::nullopt;
  // Up to 2^53 and 10^22 both sides are exact, so the one division rounds once.
  const double value = Scale(static_cast<double>(mantissa), scale);
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace zv
