/*
 * Checks the save writer's text against two references: the JSON library's own dump of the same
 * values, and a fixed string for the floats that JSON has no number for. In the first test both
 * sides get the same members in the same order, so a difference in escaping, float digits or
 * layout fails the comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/core/SaveWriter.h"

namespace zv {
namespace {

// The JSON library's serialiser with 32-bit floats: the text the writer must match.
using FloatJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

TEST(SaveWriter, WritesWhatTheLibrarysSerialiserWrites) {
  // Quotes, backslashes and control characters need escapes, while the UTF-8 bytes and the slash
  // pass through the library's dump unchanged.
  const std::string texts[] = {
      "",       "Old Bram", "quote \" back \\ slash", "tab\tnew\nline\r\x01\x1f\b\f", "\xc3\xa9t\xc3\xa9 \xe2\x98\x85",
      "/slash/"};
  // The float just above 5.1 must not print as 5.1, and negative zero keeps its sign.
  const float floats[] = {0.f,
                          -0.f,
                          1.f,
                          5.1f,
                          std::nextafter(5.1f, 10.f),
                          123.5f,
                          1e30f,
                          -2.5e-7f,
                          16777216.f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min()};
  std::string out;
  SaveWriter w(out);
  FloatJson expected = FloatJson::object();
  w.BeginObject();
  w.Key("texts").BeginArray();
  for (const std::string& t : texts) w.String(t);
  w.EndArray();
  w.Key("floats").BeginArray();
  for (float f : floats) w.Float(f);
  w.EndArray();
  w.Key("ints").BeginArray();
  for (int64_t i : {int64_t{0}, int64_t{-1}, std::numeric_limits<int64_t>::min(), int64_t{315537897599}}) w.Int(i);
  w.EndArray();
  w.Key("empty").BeginObject();
  w.EndObject();
  w.Key("flag").Bool(false);
  w.EndObject();
  // The ordered map dumps members in the order they were added, so these assignments must follow
  // the order of the writer's calls above.
  expected["texts"] = texts;
  expected["floats"] = floats;
  expected["ints"] = {0, -1, std::numeric_limits<int64_t>::min(), 315537897599};
  expected["empty"] = FloatJson::object();
  expected["flag"] = false;
  EXPECT_EQ(out, expected.dump());
}

TEST(SaveWriter, NonFiniteFloatsStayNumbers) {
  std::string out;
  SaveWriter w(out);
  w.BeginArray();
  w.Float(std::numeric_limits<float>::infinity());
  w.Float(-std::numeric_limits<float>::infinity());
  w.Float(std::numeric_limits<float>::quiet_NaN());
  w.EndArray();
  // Infinities become the largest finite float with their sign and NaN becomes 0.0, where the
  // library would dump null.
  EXPECT_EQ(out, "[3.4028235e+38,-3.4028235e+38,0.0]");
}

}  // namespace
}  // namespace zv
