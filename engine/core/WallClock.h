#pragma once
// The one source of wall-clock "now" (the calendar time the player's phone
// shows), as opposed to the game clock that frames advance. The profile's
// visit stamp, the welcome-back reward, analytics rows and the names of set-aside
// files all read it here, so a test or a balance run can move every one of them
// at once: --clock-offset shifts it, and a test may pin it to a fixed moment.
#include <cstdint>

namespace zv {

class WallClock {
 public:
  // Milliseconds since 1970-01-01 00:00 UTC, shifted by the offset.
  static int64_t UnixMilliseconds();
  // Whole seconds since 1970-01-01 00:00 UTC (rounded down), shifted by the offset.
  static int64_t UnixSeconds();

  // Shifts "now" by `seconds` (negative: into the past). Replaces the last shift.
  static void SetOffsetSeconds(double seconds);
  static double OffsetSeconds();

  // Pins "now" to `unixMilliseconds` (the offset still applies) until Unpin.
  static void Pin(int64_t unixMilliseconds);
  static void Unpin();
};

}  // namespace zv
