#pragma once
// The JSON report written at exit (--report). Its first members are a stable
// core that tools read: frames, simSeconds, wallSeconds, then what the game adds.
#include <nlohmann/json.hpp>
#include <string>

namespace zv::app {

struct RunStats {
  uint64_t frames = 0;
  double simSeconds = 0;
  double wallSeconds = 0;
};

nlohmann::ordered_json BuildReport(const RunStats& stats);
// Writes the report to `target` ("-" for standard output); false on failure.
bool WriteReport(const nlohmann::ordered_json& report, const std::string& target);

}  // namespace zv::app
