/*
 * Converts between Unix time, calendar fields and a naive second count that reads the fields as if
 * no time zone existed. Only FromUnixLocal applies the system's zone; the naive conversions are
 * pure day arithmetic through the two civil-calendar helpers.
 */
#include "game/core/DateTime.h"

#include <ctime>

#include "engine/core/WallClock.h"

namespace zv {
namespace {
// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years start in March here, which puts the leap day last: January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: March gives 0 and April 31 before the day is added.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil: day 0 becomes 719468, which lies in era 4 and comes out as 1970-01-01.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

// Rounds down for negative values too: second -1 falls on day -1, leaving 86399, or 23:59:59 on
// 1969-12-31.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

DateTime DateTime::FromUnixLocal(int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
}

DateTime DateTime::Now() {
  const int64_t ms = WallClock::UnixMilliseconds();
  DateTime dt = FromUnixLocal(FloorDiv(ms, 1000));
  // The floored division keeps this within 0..999 even before 1970.
  dt.millisecond = static_cast<int>(ms - FloorDiv(ms, 1000) * 1000);
  return dt;
}

// Leaves out `millisecond`; a caller that needs it adds it separately.
int64_t DateTime::NaiveSeconds() const {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
         minute * 60 + second;
}

DateTime DateTime::FromNaiveSeconds(int64_t naive, int ms) {
  DateTime dt;
  const int64_t days = FloorDiv(naive, 86400);
  const int64_t rest = naive - days * 86400;
  CivilFromDays(days, dt.year, dt.month, dt.day);
  dt.hour = static_cast<int>(rest / 3600);
  dt.minute = static_cast<int>(rest / 60 % 60);
  dt.second = static_cast<int>(rest % 60);
  dt.millisecond = ms;
  return dt;
}

}  // namespace zv
