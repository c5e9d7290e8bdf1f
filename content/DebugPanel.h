#pragma once
// The developer panel of the start-up scene, kept across scene loads: its
// button, the panel with the ad timers, the pacing table and the test and
// cheat buttons, the frame-rate label and the developer overlay.
namespace zv::content {

inline constexpr const char* kDebugRoot = "DebugManager";

void BuildDebugPanel();

}  // namespace zv::content
