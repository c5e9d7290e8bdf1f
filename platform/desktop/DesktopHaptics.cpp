/*
 * Turns haptic presets into log lines and, where possible, rumble through SDL. Play looks up the
 * strengths, asks FindDevice for a pad and counts the pulse whether or not one answers. SDL's
 * joystick subsystem is started by the first pulse, not the constructor.
 */
#include "platform/desktop/DesktopHaptics.h"

#include <SDL.h>

#include "engine/core/Debug.h"

namespace zv {

DesktopHaptics::Rumble DesktopHaptics::RumbleOf(HapticPreset preset) {
  // Pads cannot play much shorter than 20-30 ms; these keep the phone's order of strength.
  switch (preset) {
    case HapticPreset::Selection:
      return {0x0000, 0x5000, 25};
    case HapticPreset::SoftImpact:
      return {0x3000, 0x3000, 35};
    case HapticPreset::RigidImpact:
      return {0x7000, 0x9000, 45};
    case HapticPreset::HeavyImpact:
      return {0xD000, 0xB000, 70};
  }
  // Reached only by a value outside the four presets; it gives a silent pulse of no length.
  return {0, 0, 0};
}

// The pad is closed while its subsystem is still running, and the subsystem is released only if
// this object started it.
DesktopHaptics::~DesktopHaptics() {
  CloseDevice();
  if (sdlReady_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void DesktopHaptics::CloseDevice() {
  if (joystick_) SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
  joystick_ = nullptr;
}

bool DesktopHaptics::FindDevice() {
  if (joystick_) {
    if (SDL_JoystickGetAttached(static_cast<SDL_Joystick*>(joystick_))) return true;
    CloseDevice();  // unplugged
  }
  if (sdlFailed_) return false;
  if (!sdlReady_) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
      Debug::LogWarning("Haptics: no joystick support: ", SDL_GetError());
      // Remembered so that later pulses neither retry the start-up nor repeat the warning.
      sdlFailed_ = true;
      return false;
    }
    sdlReady_ = true;
  }
  SDL_JoystickUpdate();  // notices pads plugged in since the last look
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    SDL_Joystick* j = SDL_JoystickOpen(i);
    if (!j) continue;
    if (SDL_JoystickHasRumble(j)) {
      joystick_ = j;
      Debug::Log("Haptics: rumbling on ", SDL_JoystickName(j) ? SDL_JoystickName(j) : "a joystick");
      return true;
    }
    // A pad without rumble is closed again, so only the chosen one stays open.
    SDL_JoystickClose(j);
  }
  return false;
}

void DesktopHaptics::Play(HapticPreset preset) {
  ++pulses_;
  const Rumble r = RumbleOf(preset);
  const bool device = FindDevice();
  Debug::Log("Haptics: ", HapticPresetName(preset), device ? " (rumble)" : "");
  if (device && SDL_JoystickRumble(static_cast<SDL_Joystick*>(joystick_), r.low, r.high, r.milliseconds) == 0)
    ++rumbled_;
}

}  // namespace zv
