#pragma once
// The one-finger input model the game reads: the primary touch went down this
// frame, is held, was released this frame, and where it is (pixels, origin at
// the bottom-left of the screen, y up). The mouse's left button and a
// touchscreen's first finger both drive it; scripts drive it in tests and autoplay.
//
// Events are queued as they arrive (from the window's event pump or a script)
// and latched into the frame's state at the input stage, so every component
// sees the same state for the whole frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/RuntimeSystem.h"

namespace zv {

enum class PointerPhase { Down, Move, Up };

// The desktop keyboard's function keys (phones have none): developer tools only.
enum class KeyCode : uint8_t { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

struct PointerEvent {
  PointerPhase phase;
  Vector2 position;  // pixels, origin bottom-left
};

class Input : public RuntimeSystem {
 public:
  // --- what the game reads (the current runtime's input; false/zero without one) ---
  static bool GetTouchDown();      // went down this frame
  static bool GetTouch();          // held (also in the frame it went down)
  static bool GetTouchUp();        // released this frame
  static Vector2 touchPosition();  // last known position in pixels
  static Vector2 screenSize();     // pixels
  // Mouse-style names for the same finger (button 0 only).
  static bool GetMouseButtonDown(int button) { return button == 0 && GetTouchDown(); }
  static bool GetMouseButton(int button) { return button == 0 && GetTouch(); }
  static bool GetMouseButtonUp(int button) { return button == 0 && GetTouchUp(); }
  static Vector2 mousePosition() { return touchPosition(); }
  // The key went down this frame.
  static bool GetKeyDown(KeyCode key);

  // --- feeding -------------------------------------------------------------------
  // Queues an event for the next input stage.
  void Feed(const PointerEvent& e) { queue_.push_back(e); }
  // Queues a key press for the next input stage.
  void FeedKey(KeyCode key) { keysQueued_ |= KeyBit(key); }
  void SetScreenSize(Vector2 size) { screenSize_ = size; }
  // Runs `script` at every input stage before the queue is read (autoplay and
  // scripted tests queue their touches from it).
  void SetScript(std::function<void(Input&)> script) { script_ = std::move(script); }

  // The input of the current runtime, made on first use.
  static Input& Current();

  void PollInput() override;

 private:
  static uint16_t KeyBit(KeyCode key) { return static_cast<uint16_t>(1u << static_cast<unsigned>(key)); }

  std::deque<PointerEvent> queue_;
  uint16_t keysQueued_ = 0, keysDown_ = 0;
  std::function<void(Input&)> script_;
  bool down_ = false, held_ = false, up_ = false;
  Vector2 position_{0, 0};
  Vector2 screenSize_{1080, 1920};
};

// A timeline of touches for tests: Press at a point, Drag along a line over some
// frames, Release, Wait. Each step takes whole frames.
class TouchScript {
 public:
  TouchScript& Press(Vector2 at);
  TouchScript& DragTo(Vector2 to, int frames);
  TouchScript& Hold(int frames);
  TouchScript& Release();
  TouchScript& Wait(int frames);
  bool finished() const { return next_ >= steps_.size(); }
  // Queues this frame's events; install with Input::SetScript(std::ref(script)).
  void operator()(Input& input);

 private:
  struct Step {
    enum class Kind { Press, Move, Release, Wait } kind;
    Vector2 at;
  };
  std::vector<Step> steps_;
  size_t next_ = 0;
  Vector2 last_{0, 0};
};

}  // namespace zv
