#pragma once
// The desktop's outside services for one run of the program: the test ad
// network (--ads), analytics into analytics.db with remote configuration from
// --remote-config, the Java bridge that records the maker's SDK messages, the
// rumble-pad haptics, and the settings read from the data directory and the
// environment.
#include <cstdint>
#include <string>

namespace zv {

struct DesktopServiceOptions {
  std::string ads;           // the --ads text; empty: DefaultAdsConfig(headless)
  std::string remoteConfig;  // a JSON file of remote configuration values; empty: none
  std::string dataDir;       // where analytics.db and services.json live
  bool headless = false;
  uint64_t seed = 0;  // drives the ad network's dice
};

// Without --ads, a windowed run gets a network that always fills after 1.5 s;
// a headless run gets none, so that nothing waits for a tap no one will make.
std::string DefaultAdsConfig(bool headless);

// Installs the services into zv::Services and the haptics into the current
// runtime (so call it once the program's runtime exists).
void InstallDesktopServices(const DesktopServiceOptions& options);
// Drops the services (joins the ad network's threads); the haptics go with the runtime.
void RemoveDesktopServices();

}  // namespace zv
