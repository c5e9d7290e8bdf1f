/*
 * Turns the run totals a FrameProfiler holds into one JSON object. PerfReport only reads them; its
 * helpers round, average and ask the system for peak memory. That peak belongs to the whole
 * process, so it also covers earlier runs in the same one.
 */
#include "app/PerfReport.h"

#include <sys/resource.h>

#include <cmath>

#include "engine/core/AllocationCount.h"
#include "engine/core/FrameProfiler.h"

namespace zv::app {
namespace {
// Milliseconds to the microsecond: enough for a frame, short in the JSON.
double Ms(double ms) { return std::round(ms * 1000.0) / 1000.0; }
// Rounds to two decimals: 10 over 3 gives 3.33. A zero count gives 0 rather than NaN, which JSON
// cannot hold.
double Mean(uint64_t sum, uint64_t count) {
  return count ? std::round(static_cast<double>(sum) / static_cast<double>(count) * 100.0) / 100.0 : 0.0;
}

nlohmann::ordered_json Spread(const DurationStats& d, bool withMax) {
  nlohmann::ordered_json j;
  j["mean"] = Ms(d.meanMs());
  j["p99"] = Ms(d.p99Ms());
  if (withMax) j["max"] = Ms(d.maxMs());
  return j;
}

// The largest resident set the process had, in megabytes.
double PeakRssMB() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
  // 100000 kilobytes become 97.65625, then 97.7 after rounding to one decimal.
  return std::round(static_cast<double>(usage.ru_maxrss) / 1024.0 * 10.0) / 10.0;  // Linux reports kilobytes
}
}  // namespace

nlohmann::ordered_json PerfReport(const FrameProfiler& profiler) {
  const FrameProfiler::RunStats& r = profiler.run();
  nlohmann::ordered_json p;
  p["frames"] = r.frame.count();
  p["frameMs"] = Spread(r.frame, true);
  p["framesOver05ms"] = r.framesOver05ms;
  p["framesOver1ms"] = r.framesOver1ms;
  nlohmann::ordered_json stages;
  for (int i = 0; i < kFrameStageCount; ++i)
    stages[FrameStageName(static_cast<FrameStage>(i))] = Spread(r.stages[static_cast<size_t>(i)], false);
  p["stagesMs"] = stages;
  p["allocsCounted"] = AllocationCount::counted();
  p["allocsPerFrame"] = {{"mean", Mean(r.allocations, r.frame.count())}, {"max", r.maxAllocations}};
  // Drawing figures are averaged over drawn frames, since a run may step more frames than it
  // draws: 5000 calls in 50 drawn frames give 100, whatever the frame count.
  p["drawCalls"] = {{"mean", Mean(r.drawCalls, r.drawnFrames)}, {"max", r.maxDrawCalls}};
  p["triangles"] = {{"mean", Mean(r.triangles, r.drawnFrames)}, {"max", r.maxTriangles}};
  p["drawnFrames"] = r.drawnFrames;
  p["saves"] = {{"count", r.saves}, {"slowestMs", Ms(r.slowestSaveMs)}};
  p["sceneLoads"] = {{"count", r.sceneLoads}, {"slowestMs", Ms(r.slowestSceneLoadMs)}};
  p["peakRssMB"] = PeakRssMB();
  return p;
}

}  // namespace zv::app
