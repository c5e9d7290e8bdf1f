#pragma once
// A calendar date and time of day in the device's local time.
#include <cstdint>

namespace zv {

struct DateTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
  int millisecond = 0;

  // The current local time, from the game's one wall clock (WallClock).
  static DateTime Now();
  // The local time of a Unix moment (seconds since 1970-01-01 00:00 UTC).
  static DateTime FromUnixLocal(int64_t unixSeconds);
  // Whole seconds of this calendar time counted as if it were universal time
  // (no zone applied); differences of these are calendar differences.
  int64_t NaiveSeconds() const;
  // The calendar time `naive` seconds after 1970-01-01 00:00 (no zone applied).
  static DateTime FromNaiveSeconds(int64_t naive, int millisecond = 0);

  bool operator==(const DateTime&) const = default;
};

}  // namespace zv
