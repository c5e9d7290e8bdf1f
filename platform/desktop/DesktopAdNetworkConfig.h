#pragma once
// How the desktop's test ad network behaves (--ads): the share of loads that
// are filled, the seconds a load takes, and the share of shows that fail.
//   "fill=0.8,delay=1.5,fail=0.1"   any subset, in any order
//   "none"                          nothing ever loads (every load fails at once)
#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct DesktopAdNetworkConfig {
  float fill = 1.f;    // 0..1
  float delay = 1.5f;  // seconds of real time per load, >= 0
  float fail = 0.f;    // 0..1
  bool none = false;

  // Parses the text above; on a bad value returns nothing and says why in `error`.
  static std::optional<DesktopAdNetworkConfig> Parse(std::string_view text, std::string* error = nullptr);
  static DesktopAdNetworkConfig None();
  std::string ToString() const;
};

}  // namespace zv
