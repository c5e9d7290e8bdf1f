// The decimal reader that replaces floating-point std::from_chars (missing on
// Android): what it accepts, what it refuses, and that it rounds as the
// compiler's own literals do.
#include <gtest/gtest.h>

#include "engine/core/DecimalText.h"

using namespace zv;

TEST(DecimalText, ReadsPlainDecimalsAsTheNearestDouble) {
  struct Case {
    const char* text;
    double value;
  };
  for (const Case c : {Case{"0", 0.0}, Case{"12", 12.0}, Case{"-0.75", -0.75}, Case{"1.", 1.0}, Case{".5", 0.5},
                       Case{"0.1", 0.1}, Case{"90", 90.0}, Case{"1.5", 1.5},
                       Case{"0.30000000000000004", 0.30000000000000004}, Case{"123456.789", 123456.789},
                       Case{"000.0012", 0.0012}, Case{"18446744073709551616", 18446744073709551616.0}}) {
    const auto v = ParseDecimal(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
}

TEST(DecimalText, RefusesAnythingButAPlainDecimal) {
  for (const char* text : {"", "-", ".", "1.2.3", "1e5", "+1", " 1", "1 ", "inf", "nan", "0x10", "1,5", "--1"})
    EXPECT_FALSE(ParseDecimal(text)) << '"' << text << '"';
}
