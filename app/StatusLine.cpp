/*
 * Shows the progress of a headless run as one terminal line rewritten in place. Start prints a
 * message, Tick redraws the line when its time has come, and Finish ends it; shown_ links the last
 * two, so Finish writes nothing if no line was drawn.
 */
#include "app/StatusLine.h"

#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/GameFormula.h"
#include "game/data/Profile.h"
#include "game/world/Land.h"

namespace zv::app {

void StatusLine::Start(const std::string& dataDir) {
  std::fprintf(out_, "zorvalune: playing headless (no window); Ctrl+C stops and the game is saved in %s\n",
               dataDir.c_str());
  std::fflush(out_);
}

std::string StatusLine::Describe(double simSeconds) {
  // Fractions are dropped: 3725.9 gives 1:02:05.
  const auto total = static_cast<long long>(simSeconds);
  char clock[32];
  std::snprintf(clock, sizeof clock, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  std::string s = clock;
  if (const Profile* profile = Profile::Instance()) {
    s += "  level " + std::to_string(profile->Level());
    s += "  coins " + GameFormula::ShowNumber(profile->Coin());
  }
  // A missing link just leaves this part out. landIdx counts from 0, so land 0 shows as hole #1.
  if (const GameManager* gm = GameManager::Instance())
    if (const Player* player = gm->Player())
      if (const Land* land = gm->GetLand(player->landIdx))
        s += "  hole #" + std::to_string(player->landIdx + 1) + " depth " + std::to_string(land->digDepth);
  return s;
}

void StatusLine::Tick(double simSeconds) {
  if (!terminal_) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < next_) return;
  // Counted from now in real time, not from the last due time, so a late tick is not followed by a
  // burst.
  next_ = now +
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kEverySeconds));
  // Back to the line's start and clear it: the line only ever shows the latest.
  std::fprintf(out_, "\r\033[K%s", Describe(simSeconds).c_str());
  std::fflush(out_);
  shown_ = true;
}

void StatusLine::Finish() {
  if (!shown_) return;
  std::fputc('\n', out_);
  std::fflush(out_);
  shown_ = false;
}

}  // namespace zv::app
