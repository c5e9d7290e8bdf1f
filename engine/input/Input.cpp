#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

namespace zv {

Input& Input::Current() {
  Runtime* rt = Runtime::Current();
  Input* in = rt->GetSystem<Input>();
  return in ? *in : rt->AddSystem<Input>();
}

namespace {
const Input* Existing() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->GetSystem<Input>() : nullptr;
}
}  // namespace

bool Input::GetTouchDown() { return Existing() && Existing()->down_; }
bool Input::GetTouch() { return Existing() && Existing()->held_; }
bool Input::GetTouchUp() { return Existing() && Existing()->up_; }
Vector2 Input::touchPosition() { return Existing() ? Existing()->position_ : Vector2{0, 0}; }
bool Input::GetKeyDown(KeyCode key) { return Existing() && (Existing()->keysDown_ & KeyBit(key)); }
Vector2 Input::screenSize() { return Existing() ? Existing()->screenSize_ : Vector2{1080, 1920}; }

// A press and release inside one frame still reads as down and up in that
// frame, so a quick tap is never lost.
void Input::PollInput() {
  if (script_) script_(*this);
  down_ = false;
  up_ = false;
  keysDown_ = keysQueued_;
  keysQueued_ = 0;
  while (!queue_.empty()) {
    const PointerEvent e = queue_.front();
    queue_.pop_front();
    position_ = e.position;
    switch (e.phase) {
      case PointerPhase::Down:
        if (!held_) down_ = true;
        held_ = true;
        break;
      case PointerPhase::Move:
        break;
      case PointerPhase::Up:
        if (held_) up_ = true;
        held_ = false;
        break;
    }
    // Keep a release for the next frame when the press came this same frame and
    // more events follow, so that each frame sees at most one press and one release.
    if (up_ && down_ && !queue_.empty()) break;
  }
}

TouchScript& TouchScript::Press(Vector2 at) {
  steps_.push_back({Step::Kind::Press, at});
  last_ = at;
  return *this;
}

TouchScript& TouchScript::DragTo(Vector2 to, int frames) {
  const Vector2 from = last_;
  for (int i = 1; i <= frames; ++i) steps_.push_back({Step::Kind::Move, from + (to - from) * (float(i) / frames)});
  last_ = to;
  return *this;
}

TouchScript& TouchScript::Hold(int frames) {
  for (int i = 0; i < frames; ++i) steps_.push_back({Step::Kind::Move, last_});
  return *this;
}

TouchScript& TouchScript::Release() {
  steps_.push_back({Step::Kind::Release, last_});
  return *this;
}

TouchScript& TouchScript::Wait(int frames) {
  for (int i = 0; i < frames; ++i) steps_.push_back({Step::Kind::Wait, last_});
  return *this;
}

void TouchScript::operator()(Input& input) {
  if (finished()) return;
  const Step& s = steps_[next_++];
  switch (s.kind) {
    case Step::Kind::Press:
      input.Feed({PointerPhase::Down, s.at});
      break;
    case Step::Kind::Move:
      input.Feed({PointerPhase::Move, s.at});
      break;
    case Step::Kind::Release:
      input.Feed({PointerPhase::Up, s.at});
      break;
    case Step::Kind::Wait:
      break;
  }
}

}  // namespace zv
