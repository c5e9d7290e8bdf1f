#pragma once
// Reads a plain decimal number ("12", "-0.75", "1.", ".5") the same way with
// every standard library and locale: Android's libc++ has no floating-point
// std::from_chars, and strtod follows the locale's decimal mark. No exponent,
// no sign other than a leading '-', no "inf" or "nan", nothing around it.
#include <optional>
#include <string_view>

namespace zv {

// The number the whole text spells, or nullopt when it is not one. The first
// 19 significant digits count (later ones are read as zeros), so a value that
// fits a double's 15 to 17 digits comes out as the nearest double.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace zv
