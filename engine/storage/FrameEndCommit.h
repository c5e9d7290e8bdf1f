#pragma once
// FrameEndCommit: writes the saved documents that changed during a frame once
// its steps are over, and before the game is paused or quits (a phone may kill
// a paused game without a word). PlayerPrefs adds it to a runtime with the
// first filed change.
#include "engine/core/RuntimeSystem.h"

namespace zv {

class FrameEndCommit : public RuntimeSystem {
 public:
  ~FrameEndCommit() override;
  void EndStep() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace zv
