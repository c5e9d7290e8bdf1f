#pragma once
// FrameProfiler: where a frame's time goes. The runtime marks the stage it
// enters (input, physics, per-frame hooks, routines and tweens, animation,
// render preparation, draw); each stage's time is the wall time from its mark to
// the next one, measured on the frame's thread. It also takes the frame's
// allocations (AllocationCount), its saves and, when drawn, its draw calls and
// triangles.
//
// It costs nothing while off: every mark is a test of one pointer. Two users
// switch it on: the run report (statistics over the run's frames) and the
// developer overlay (the last few seconds of frames, for its graph).
//
// Frames that load a scene build the whole world: they are counted apart
// (sceneLoads) and kept out of the frame-time statistics.
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/DurationStats.h"

namespace zv {

enum class FrameStage : uint8_t { Input, Physics, Hooks, Routines, Animation, RenderPrep, Draw };
inline constexpr int kFrameStageCount = 7;
// "input", "physics", "hooks", "routines", "animation", "renderPrep", "draw".
const char* FrameStageName(FrameStage stage);

// One frame's figures.
struct FrameSample {
  std::array<float, kFrameStageCount> stageMs{};
  float frameMs = 0;
  uint32_t allocations = 0;  // on the frame's thread (0 when the program does not count)
  uint32_t saves = 0;        // commits to the preference store
  int drawCalls = 0;         // 0 when the frame was not drawn
  int triangles = 0;
  bool drawn = false;
  bool loadedScene = false;
};

class FrameProfiler {
 public:
  using Clock = std::chrono::steady_clock;

  // Statistics over every frame from now on (the run report).
  void SetCollecting(bool on);
  bool collecting() const { return collecting_; }
  // Keeps the last `frames` frames (0: none); the buffer is made here, not per frame.
  void SetHistory(size_t frames);
  size_t historyCapacity() const { return history_.size(); }
  // Frames kept so far, up to the capacity; `ago` 0 is the latest.
  size_t historyCount() const { return historyCount_; }
  const FrameSample& History(size_t ago) const;
  // The latest finished frame (all zero before the first or while off).
  const FrameSample& last() const { return last_; }
  bool on() const { return collecting_ || !history_.empty(); }

  // --- the runtime's side ------------------------------------------------------------
  void BeginFrame(uint64_t sceneLoadsBefore);
  void Enter(FrameStage stage) {
    if (running_ == this) Switch(stage);
  }
  void EndFrame(uint64_t sceneLoadsAfter);
  // True between BeginFrame and EndFrame of this profiler.
  bool inFrame() const { return running_ == this; }

  // --- engine parts inside a frame: the profiler of the frame in progress, if any ------
  static void EnterStage(FrameStage stage) {
    if (FrameProfiler* p = running_) p->Switch(stage);
  }
  // True while a profiled frame runs on this thread (saves are then timed).
  static bool Running() { return running_ != nullptr; }
  static void NoteSave(Clock::duration took);
  static void NoteDrawn(int drawCalls, int triangles);

  // --- statistics over the run (while collecting) --------------------------------------
  struct RunStats {
    DurationStats frame;
    std::array<DurationStats, kFrameStageCount> stages;
    uint64_t framesOver05ms = 0;
    uint64_t framesOver1ms = 0;
    uint64_t allocations = 0;
    uint32_t maxAllocations = 0;
    uint64_t drawnFrames = 0;
    uint64_t drawCalls = 0;
    int maxDrawCalls = 0;
    uint64_t triangles = 0;
    int maxTriangles = 0;
    uint64_t saves = 0;
    double slowestSaveMs = 0;
    uint64_t sceneLoads = 0;
    double slowestSceneLoadMs = 0;
  };
  const RunStats& run() const { return run_; }

 private:
  void Switch(FrameStage stage);
  void Collect(const FrameSample& s, const std::array<uint64_t, kFrameStageCount>& stageNs, uint64_t frameNs);

  static inline thread_local FrameProfiler* running_ = nullptr;

  bool collecting_ = false;
  RunStats run_;
  std::vector<FrameSample> history_;
  size_t historyNext_ = 0;
  size_t historyCount_ = 0;
  FrameSample last_;
  // The frame in progress.
  FrameSample current_;
  std::array<uint64_t, kFrameStageCount> stageNs_{};
  FrameStage stage_ = FrameStage::Input;
  Clock::time_point frameStart_, stageStart_;
  uint64_t allocationsBefore_ = 0;
  uint64_t sceneLoadsBefore_ = 0;
  FrameProfiler* outer_ = nullptr;  // a runtime running inside another's frame (tests)
};

}  // namespace zv
