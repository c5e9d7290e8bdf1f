/*
 * Splits each frame's wall time among its stages and keeps the results. BeginFrame makes this
 * profiler the thread's running one, Switch charges the time since the last mark to the stage
 * being left, and EndFrame closes the last stage and hands the sample to last_, the history ring
 * and, while collecting, the run statistics. The static Note functions reach the frame in progress
 * through running_, so they do nothing outside a frame.
 */
#include "engine/core/FrameProfiler.h"

#include <algorithm>

#include "engine/core/AllocationCount.h"

namespace zv {
namespace {
constexpr uint64_t kHalfMsNs = 500'000;
constexpr uint64_t kMsNs = 1'000'000;

// A negative duration becomes 0 here, since the unsigned cast would turn it into a huge count.
uint64_t Ns(FrameProfiler::Clock::duration d) {
  return static_cast<uint64_t>(std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(d).count()));
}
float Ms(uint64_t ns) { return static_cast<float>(static_cast<double>(ns) / 1e6); }
}  // namespace

const char* FrameStageName(FrameStage stage) {
  switch (stage) {
    case FrameStage::Input:
      return "input";
    case FrameStage::Physics:
      return "physics";
    case FrameStage::Hooks:
      return "hooks";
    case FrameStage::Routines:
      return "routines";
    case FrameStage::Animation:
      return "animation";
    case FrameStage::RenderPrep:
      return "renderPrep";
    case FrameStage::Draw:
      return "draw";
  }
  return "?";
}

void FrameProfiler::SetCollecting(bool on) { collecting_ = on; }

void FrameProfiler::SetHistory(size_t frames) {
  // Frames kept so far are dropped, because both counters restart at 0.
  history_.assign(frames, FrameSample{});
  historyNext_ = 0;
  historyCount_ = 0;
}

const FrameSample& FrameProfiler::History(size_t ago) const {
  static const FrameSample kNone;
  // This also catches an empty history, where the modulo below would divide by zero.
  if (ago >= historyCount_) return kNone;
  // historyNext_ is the slot to write next, so the latest frame sits one before it. Adding size()
  // first keeps the unsigned subtraction from wrapping: with 4 slots, historyNext_ 1 and ago 2, (1
  // + 4 - 1 - 2) % 4 gives slot 2.
  return history_[(historyNext_ + history_.size() - 1 - ago) % history_.size()];
}

void FrameProfiler::BeginFrame(uint64_t sceneLoadsBefore) {
  if (!on()) return;
  outer_ = running_;
  running_ = this;
  current_ = FrameSample{};
  stageNs_.fill(0);
  stage_ = FrameStage::Hooks;  // scene loads at the frame's start wake objects: hooks
  sceneLoadsBefore_ = sceneLoadsBefore;
  allocationsBefore_ = AllocationCount::ThisThread();
  // One reading starts both the frame and its first stage, and EndFrame also closes both with one,
  // so the stage times add up to the frame time.
  frameStart_ = stageStart_ = Clock::now();
}

void FrameProfiler::Switch(FrameStage stage) {
  const Clock::time_point now = Clock::now();
  stageNs_[static_cast<size_t>(stage_)] += Ns(now - stageStart_);
  stageStart_ = now;
  stage_ = stage;
}

void FrameProfiler::EndFrame(uint64_t sceneLoadsAfter) {
  // BeginFrame does nothing while off, so there may be no frame to end. on() is not asked here: a
  // profiler switched off in mid-frame must still give running_ back to the outer one.
  if (running_ != this) return;
  const Clock::time_point now = Clock::now();
  stageNs_[static_cast<size_t>(stage_)] += Ns(now - stageStart_);
  const uint64_t frameNs = Ns(now - frameStart_);
  running_ = outer_;
  outer_ = nullptr;

  FrameSample& s = current_;
  for (size_t i = 0; i < stageNs_.size(); ++i) s.stageMs[i] = Ms(stageNs_[i]);
  s.frameMs = Ms(frameNs);
  s.allocations = static_cast<uint32_t>(AllocationCount::ThisThread() - allocationsBefore_);
  s.loadedScene = sceneLoadsAfter != sceneLoadsBefore_;
  last_ = s;
  if (!history_.empty()) {
    history_[historyNext_] = s;
    historyNext_ = (historyNext_ + 1) % history_.size();
    historyCount_ = std::min(historyCount_ + 1, history_.size());
  }
  if (collecting_) Collect(s, stageNs_, frameNs);
}

void FrameProfiler::Collect(const FrameSample& s, const std::array<uint64_t, kFrameStageCount>& stageNs,
                            uint64_t frameNs) {
  RunStats& r = run_;
  if (s.loadedScene) {
    ++r.sceneLoads;
    r.slowestSceneLoadMs = std::max(r.slowestSceneLoadMs, static_cast<double>(frameNs) / 1e6);
    return;
  }
  r.frame.Add(frameNs);
  for (size_t i = 0; i < stageNs.size(); ++i) r.stages[i].Add(stageNs[i]);
  // Each comparison adds 0 or 1 and is strict: a frame of 1,200,000 ns counts in both, one of
  // exactly 500,000 ns in neither.
  r.framesOver05ms += frameNs > kHalfMsNs;
  r.framesOver1ms += frameNs > kMsNs;
  r.allocations += s.allocations;
  r.maxAllocations = std::max(r.maxAllocations, s.allocations);
  if (s.drawn) {
    ++r.drawnFrames;
    r.drawCalls += static_cast<uint64_t>(s.drawCalls);
    r.maxDrawCalls = std::max(r.maxDrawCalls, s.drawCalls);
    r.triangles += static_cast<uint64_t>(s.triangles);
    r.maxTriangles = std::max(r.maxTriangles, s.triangles);
  }
}

void FrameProfiler::NoteSave(Clock::duration took) {
  FrameProfiler* p = running_;
  if (!p) return;
  ++p->current_.saves;
  // The frame's own sample counts the save even when only the history is on. Run totals are added
  // here rather than in Collect, so saves in a scene-loading frame count too.
  if (!p->collecting_) return;
  ++p->run_.saves;
  p->run_.slowestSaveMs = std::max(p->run_.slowestSaveMs, static_cast<double>(Ns(took)) / 1e6);
}

void FrameProfiler::NoteDrawn(int drawCalls, int triangles) {
  FrameProfiler* p = running_;
  if (!p) return;
  p->current_.drawn = true;
  // Several calls in one frame add up, so the maxima in Collect are per frame, not per call.
  p->current_.drawCalls += drawCalls;
  p->current_.triangles += triangles;
}

}  // namespace zv
