#include "app/Report.h"

#include <fstream>
#include <iostream>

#include "engine/core/Debug.h"
#include "game/core/EventManager.h"

namespace zv::app {

nlohmann::ordered_json BuildReport(const RunStats& stats) {
  nlohmann::ordered_json r;
  r["frames"] = stats.frames;
  r["simSeconds"] = stats.simSeconds;
  r["wallSeconds"] = stats.wallSeconds;
  nlohmann::ordered_json events = nlohmann::ordered_json::object();
  if (EventManager* bus = EventManager::Instance())
    for (const auto& [event, count] : bus->postCounts()) events[GameEventName(event)] = count;
  r["counters"]["events"] = events;
  return r;
}

bool WriteReport(const nlohmann::ordered_json& report, const std::string& target) {
  const std::string text = report.dump(2) + "\n";
  if (target == "-") {
    std::cout << text << std::flush;
    return true;
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    std::cerr << "zorvalune: cannot write the report to " << target << "\n";
    return false;
  }
  return true;
}

}  // namespace zv::app
