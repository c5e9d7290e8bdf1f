#pragma once
// The outside services of the platform this build runs on: a phone's
// (platform/android) in the Android library, the desktop's (platform/desktop)
// everywhere else. The program calls only these two.
#include "platform/desktop/DesktopServices.h"

namespace zv {

// Installs the platform's services for one run (a phone uses only the data directory).
void InstallPlatformServices(const DesktopServiceOptions& options);
void RemovePlatformServices();

}  // namespace zv
