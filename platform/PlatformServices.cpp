#include "platform/PlatformServices.h"

#if defined(__ANDROID__)
#include <SDL.h>

#include "engine/core/Debug.h"
#include "platform/android/AndroidServices.h"
#endif

namespace zv {

#if defined(__ANDROID__)
void InstallPlatformServices(const DesktopServiceOptions& options) {
  // SDL runs the game on a thread that Java started and gives its environment.
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!env) {
    Debug::LogWarning("services: no Java environment; the game plays without its services");
    return;
  }
  InstallAndroidServices(env, options.dataDir);
}

void RemovePlatformServices() { RemoveAndroidServices(); }
#else
void InstallPlatformServices(const DesktopServiceOptions& options) { InstallDesktopServices(options); }

void RemovePlatformServices() { RemoveDesktopServices(); }
#endif

}  // namespace zv
