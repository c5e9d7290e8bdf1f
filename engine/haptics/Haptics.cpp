#include "engine/haptics/Haptics.h"

#include "engine/core/Runtime.h"

namespace zv {
namespace {
// What a runtime feels before the platform installs its haptics: nothing.
class NoHaptics : public Haptics {
 public:
  void Play(HapticPreset) override {}
};

// Holds the runtime's haptics for as long as the runtime lives.
struct HapticsHost : RuntimeSystem {
  std::unique_ptr<Haptics> haptics;
};

HapticsHost& Host() {
  Runtime* rt = Runtime::Current();
  HapticsHost* host = rt->GetSystem<HapticsHost>();
  return host ? *host : rt->AddSystem<HapticsHost>();
}
}  // namespace

const char* HapticPresetName(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection:
      return "selection";
    case HapticPreset::SoftImpact:
      return "soft impact";
    case HapticPreset::RigidImpact:
      return "rigid impact";
    case HapticPreset::HeavyImpact:
      return "heavy impact";
  }
  return "unknown";
}

Haptics& Haptics::Current() {
  HapticsHost& host = Host();
  if (!host.haptics) host.haptics = std::make_unique<NoHaptics>();
  return *host.haptics;
}

Haptics& Haptics::Install(std::unique_ptr<Haptics> haptics) {
  HapticsHost& host = Host();
  host.haptics = std::move(haptics);
  return *host.haptics;
}

}  // namespace zv
