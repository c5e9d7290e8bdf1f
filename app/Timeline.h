#pragma once
// The balance timeline (--timeline FILE): a CSV of the player's progress with
// one row per simulated minute, one at every milestone the game posts (a level
// reached, a land opened, a worker hired, a boost taken...) and one at the end
// of the run, so that tools can draw how a run went.
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "game/core/GameEvent.h"

namespace zv::app {

class Timeline {
 public:
  // Opens `path` and writes the header; ok() is false when it cannot be written.
  explicit Timeline(const std::string& path);
  bool ok() const { return static_cast<bool>(out_); }

  // Called once per step with the simulated seconds so far: writes a row when
  // a minute has passed or a milestone was posted since the last call.
  void Sample(double simSeconds);
  // The closing row (the state the report shows), whatever the time.
  void Finish(double simSeconds);

  // The header, in column order (README lists the columns).
  static std::string Header();

 private:
  void WriteRow(double simSeconds, const std::string& milestone);
  // Milestones posted since the last call, joined with '|'; empty when none.
  std::string NewMilestones();

  std::ofstream out_;
  double nextMinute_ = 0;
  double lastRowAt_ = -1;
  std::map<GameEvent, uint64_t> seenPosts_;
  std::set<int> landsEntered_;
  uint64_t eggsSeen_ = 0;
  uint64_t welcomeBacksSeen_ = 0;
  uint64_t landChangesSeen_ = 0;
};

}  // namespace zv::app
