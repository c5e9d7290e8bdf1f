// The window's event pump, offscreen: SDL events in, the game's input and
// notices out. Events are posted to SDL as a real window would receive them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"

namespace zv {
namespace {

// Records the pause notices it gets.
class PauseProbe : public Component {
 public:
  std::vector<bool> notices;
  void OnApplicationPause(bool paused) override { notices.push_back(paused); }
};

// Each test posts SDL events, then calls Frame() to pump them into the runtime and run one frame,
// so expectations read the state that frame left.
class WindowTest : public ::testing::Test {
 protected:
  std::unique_ptr<Window> window = Window::Open({540, 960, "test", true, false});
  std::unique_ptr<Runtime> runtime;
  void SetUp() override {
    // Skipping here also skips the test body, so Frame() never dereferences the null window or
    // runtime.
    if (!window) GTEST_SKIP() << "no offscreen GLES context here";
    runtime = std::make_unique<Runtime>();
    // SDL's queue is shared by the whole process, so events left by an earlier test or by opening
    // the window must not reach this one.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // Ends the runtime while the window is still open.
  void TearDown() override { runtime.reset(); }
  void PostMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = 0;
    SDL_PushEvent(&e);
  }
  // SDL gives finger positions as fractions of the window, 0 to 1, with y growing downwards.
  void PostFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  void PostWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  }
  void Frame() {
    // Pumping comes first so that the frame run next already sees the posted events.
    window->PumpEvents(*runtime);
    runtime->RunFrame(1 / 60.f);
  }
};

TEST_F(WindowTest, LeftMouseButtonIsTheFingerWithYUp) {
  Frame();
  EXPECT_EQ(Screen::width(), window->drawableWidth());
  PostMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  Frame();
  EXPECT_TRUE(Input::GetTouchDown());
  // SDL counts y from the top: on a drawable 960 high, 200 becomes 760.
  EXPECT_EQ(Input::touchPosition(), Vector2(100, float(window->drawableHeight() - 200)));
  PostMouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_RIGHT);  // other buttons are not the finger
  PostMouse(SDL_MOUSEBUTTONUP, 120, 220);
  Frame();
  EXPECT_TRUE(Input::GetTouchUp());
  // 120 comes from the left button's release; the right press at 300 left no trace.
  EXPECT_EQ(Input::touchPosition().x, 120);
}

TEST_F(WindowTest, OnlyTheFirstFingerOnATouchscreenCounts) {
  PostFinger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
  PostFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger: ignored
  Frame();
  EXPECT_TRUE(Input::GetTouchDown());
  EXPECT_NEAR(Input::touchPosition().x, 0.25f * window->drawableWidth(), 1e-3f);
  // 0.75 down from the top is 0.25 up from the bottom.
  EXPECT_NEAR(Input::touchPosition().y, 0.25f * window->drawableHeight(), 1e-3f);
  PostFinger(SDL_FINGERUP, 8, 0.9f, 0.9f);
  Frame();
  // Finger 7 is still down, so lifting finger 8 must not end the touch.
  EXPECT_TRUE(Input::GetTouch());
  PostFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  Frame();
  EXPECT_TRUE(Input::GetTouchUp());
}

TEST_F(WindowTest, FocusChangesArePauseNoticesAndClosingQuits) {
  auto* probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
  PostWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PostWindow(SDL_WINDOWEVENT_FOCUS_LOST);  // told once only
  Frame();
  PostWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  // Two losses and one gain leave exactly one pause and one resume, in that order.
  EXPECT_EQ(probe->notices, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Application::quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Frame();
  EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
}  // namespace zv
