#include "game/services/FPS.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace zv {

void FPS::Start() {
  DontDestroyOnLoad(transform()->root()->gameObject());  // the label sits in the debug canvas
  timeRemaining = updateInterval;
  lastSample = Time::realtimeSinceStartup();
}

void FPS::Update() {
  const float now = Time::realtimeSinceStartup();
  const float dt = now - lastSample;
  lastSample = now;
  // A frame that took no real time (the first, started this same frame) has no
  // rate: counted, it would add infinity to the mean.
  if (dt > 0) {
    frames += 1;
    timeRemaining -= dt;
    accumulated += 1 / dt;
  }
  if (timeRemaining <= 0 && frames > 0) {
    fps = accumulated / frames;
    accumulated = 0;
    frames = 0;
    timeRemaining = updateInterval;
  }
  // The text changes once an interval: set only then, so a frame costs no layout.
  std::string label = Label(fps);
  if (fpsText && fpsText->text() != label) fpsText->SetText(std::move(label));
}

std::string FPS::Label(float rate) {
  char text[32];
  std::snprintf(text, sizeof text, "FPS:%.2f", static_cast<double>(rate));
  return text;
}

}  // namespace zv
