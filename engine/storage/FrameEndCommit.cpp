/*
 * Flushes filed documents through PlayerPrefs::WriteChanged at each hook; overlapping calls are
 * harmless, since with nothing filed the store returns early.
 */
#include "engine/storage/FrameEndCommit.h"

#include "engine/storage/PlayerPrefs.h"

namespace zv {

FrameEndCommit::~FrameEndCommit() { PlayerPrefs::WriteChanged(); }

void FrameEndCommit::EndStep() { PlayerPrefs::WriteChanged(); }

void FrameEndCommit::OnApplicationPause(bool paused) {
  if (paused) PlayerPrefs::WriteChanged();
}

void FrameEndCommit::OnApplicationQuit() { PlayerPrefs::WriteChanged(); }

}  // namespace zv
