/*
 * Holds the economy formulas and the short display form of numbers to fixed results. The functions
 * are called directly with plain values and need no runtime, and the longer checks walk tables of
 * input and expected output. Prices and rates are looked up by land index and a second index,
 * experience and capacity by level. The display tests run the same cases of suffix, rounding and
 * range through the whole-number and the float version.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/data/GameFormula.h"

namespace zv {
namespace {

TEST(GameFormula, PricesAndRatesByLand) {
  EXPECT_EQ(GameFormula::GetUnlockCost(0, 3), 300);
  EXPECT_EQ(GameFormula::GetUnlockCost(7, 3), 40000);
  EXPECT_EQ(GameFormula::GetUnlockCost(0, 0), 25);
  EXPECT_EQ(GameFormula::GetUnlockCost(4, 1), 850);
  EXPECT_EQ(GameFormula::GetUnlockCost(0, 2), 250);
  // The second index runs from 0 to 3; outside it the cost is 0 instead of an error, and
  // GetMineRate does the same.
  EXPECT_EQ(GameFormula::GetUnlockCost(3, 4), 0);
  EXPECT_EQ(GameFormula::GetUnlockCost(3, -1), 0);
  EXPECT_EQ(GameFormula::GetMineRate(7, 3), 400);
  EXPECT_EQ(GameFormula::GetMineRate(0, 0), 1);
  EXPECT_EQ(GameFormula::GetMineRate(2, 1), 15);
  EXPECT_EQ(GameFormula::GetMineRate(2, 2), 30);
  EXPECT_EQ(GameFormula::GetMineRate(2, 9), 0);
  EXPECT_EQ(GameFormula::GetPetPrice(0), 10);
  EXPECT_EQ(GameFormula::GetPetPrice(7), 250);
  EXPECT_FLOAT_EQ(GameFormula::GetWorkSpeedRate(5), 1.1f);
  EXPECT_FLOAT_EQ(GameFormula::GetPetRate(0, 0), 1.1f);
  EXPECT_FLOAT_EQ(GameFormula::GetPetRate(7, 4), 2.8f);
  EXPECT_FLOAT_EQ(GameFormula::GetPetRate(1, 2), 1.5f);
}

TEST(GameFormula, LevelCurve) {
  // Level 0 lies below the first level listed but still gives a usable amount.
  const std::pair<int, int> expMax[] = {{1, 50},   {2, 55},   {3, 60},   {4, 66},     {5, 73},
                                        {10, 113}, {20, 230}, {50, 883}, {100, 2970}, {0, 46}};
  for (auto [level, need] : expMax) EXPECT_EQ(GameFormula::GetLevelExpMax(level), need) << "level " << level;
  EXPECT_EQ(GameFormula::GetLevelCapacity(1), 30);
  // Nine levels add 27, three a level on average.
  EXPECT_EQ(GameFormula::GetLevelCapacity(10), 57);
}

TEST(GameFormula, ShowNumberOfWholeNumbers) {
  // The suffix is chosen before rounding: 999999 is still below a million, so it becomes 999.999
  // thousand and prints as 1000.0k, not 1.0m. Negative numbers are never shortened, and the
  // largest int gives an empty text. The smallest int is written as a subtraction because
  // 2147483648 does not fit in an int.
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {-5, "-5"},
                                               {9999, "9999"},
                                               {10000, "10.0k"},
                                               {12345, "12.3k"},
                                               {12250, "12.3k"},  // a half rounds away from zero
                                               {999999, "1000.0k"},
                                               {1000000, "1.0m"},
                                               {123456789, "123.5m"},
                                               {1000000000, "1.0g"},
                                               {2147483646, "2.1g"},
                                               {2147483647, ""},
                                               {-2147483647 - 1, "-2147483648"}};
  for (auto [num, text] : cases) EXPECT_EQ(GameFormula::ShowNumber(num), text) << num;
}

TEST(GameFormula, ShowNumberOfCoinTotals) {
  // Below 10000 the fraction is cut off, not rounded: 9999.9 shows as 9999 and -3.7 as -3.
  // 2147483520 is the largest float below the int limit; from 2147483648 up the text is empty,
  // while values far below the range show the smallest int.
  const std::pair<float, const char*> cases[] = {{0.f, "0"},          {9999.9f, "9999"},      {-3.7f, "-3"},
                                                 {10000.f, "10.0k"},  {15550.f, "15.6k"},     {999999.f, "1000.0k"},
                                                 {1000000.f, "1.0m"}, {2147483520.f, "2.1g"}, {2147483648.f, ""},
                                                 {3e38f, ""},         {-1e30f, "-2147483648"}};
  for (auto [num, text] : cases) EXPECT_EQ(GameFormula::ShowNumber(num), text) << num;
  // NaN compares false with everything, so range checks alone can let it through, and converting
  // it to int is undefined.
  EXPECT_EQ(GameFormula::ShowNumber(std::numeric_limits<float>::quiet_NaN()), "");
  EXPECT_EQ(GameFormula::ShowNumber(std::numeric_limits<float>::infinity()), "");
}

}  // namespace
}  // namespace zv
