#pragma once
// The desktop's outside services for one run of the program: the local test ad
// network (--ads), analytics into analytics.db with remote configuration from
// --remote-config, the Java bridge that records the maker's SDK messages, and
// the settings read from the data directory and the environment.
#include <cstdint>
#include <string>

#include "app/Options.h"

namespace zv::app {

// Without --ads, a windowed run gets a network that always fills after 1.5 s;
// a headless run gets none, so that nothing waits for a tap no one will make.
std::string DefaultAdsConfig(bool headless);

// Installs the services into zv::Services; `seed` drives the ad network's dice.
void InstallDesktopServices(const Options& options, const std::string& dataDir, bool headless, uint64_t seed);
// Drops them (joins the ad network's threads).
void RemoveDesktopServices();

}  // namespace zv::app
