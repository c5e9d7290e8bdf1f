#pragma once
// The run report's "perf" section: where the run's frames spent their time, what
// they allocated, drew and saved, and the process's peak memory.
#include <nlohmann/json.hpp>

namespace zv {
class FrameProfiler;
}

namespace zv::app {

nlohmann::ordered_json PerfReport(const FrameProfiler& profiler);

}  // namespace zv::app
