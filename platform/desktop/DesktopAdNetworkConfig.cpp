/*
 * Turns the test ad network's settings from text into a struct and back. Parse starts from the
 * struct's defaults, takes one comma-separated item at a time and stops at the first bad one with
 * a reason. Empty text therefore gives the defaults.
 */
#include "platform/desktop/DesktopAdNetworkConfig.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/DecimalText.h"

namespace zv {
namespace {
bool ParseNumber(std::string_view text, float& out) {
  const std::optional<double> v = ParseDecimal(text);
  // Checked before the cast, because converting a double beyond float's range is undefined.
  if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(*v);
  return true;
}
}  // namespace

DesktopAdNetworkConfig DesktopAdNetworkConfig::None() {
  DesktopAdNetworkConfig c;
  c.none = true;
  c.fill = 0;
  c.delay = 0;
  return c;
}

std::optional<DesktopAdNetworkConfig> DesktopAdNetworkConfig::Parse(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<DesktopAdNetworkConfig> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Only as the whole text: "none,delay=1" fails below for want of a name=value pair.
  if (text == "none") return None();
  DesktopAdNetworkConfig c;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    // The second test catches a trailing comma: "fill=1," leaves nothing after it.
    if (item.empty() || (comma != std::string_view::npos && text.empty()))
      return fail("an empty setting between commas");
    const size_t eq = item.find('=');
    if (eq == std::string_view::npos) return fail("expected name=value, not \"" + std::string(item) + "\"");
    const std::string_view name = item.substr(0, eq);
    float v = 0;
    // The value is parsed before the name is looked at, so "speed=fast" is reported as not a
    // number.
    if (!ParseNumber(item.substr(eq + 1), v)) return fail("\"" + std::string(item) + "\" is not a number");
    if (name == "fill" || name == "fail") {
      if (v < 0 || v > 1) return fail(std::string(name) + " must lie between 0 and 1");
      (name == "fill" ? c.fill : c.fail) = v;
    } else if (name == "delay") {
      if (v < 0) return fail("delay must not be negative");
      c.delay = v;
    } else {
      return fail("unknown setting \"" + std::string(name) + "\" (fill, delay, fail or none)");
    }
  }
  return c;
}

std::string DesktopAdNetworkConfig::ToString() const {
  if (none) return "none";
  char buf[96];
  std::snprintf(buf, sizeof buf, "fill=%g,delay=%g,fail=%g", fill, delay, fail);
  return buf;
}

}  // namespace zv
