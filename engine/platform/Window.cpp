/*
 * Opens an SDL window with its GL context and translates SDL's events into calls on Input, Screen,
 * Application and the Runtime. Open builds up video, window and context in that order, and the
 * destructor takes them down in reverse. PumpEvents drains the event queue; on the way it keeps
 * the cached drawable size current, which the pointer conversions rely on, and replaces the
 * context when it is found missing. The private Impl holds the SDL handles together with the pause
 * and finger state that must last from one pump to the next.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

namespace zv {
namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// Keeps the GL driver's libraries loaded until the process ends. Mesa's drivers
// leave allocations behind when unloaded, which leak checkers then report
// without names; unloading them brings a game nothing.
int PinIfDriver(dl_phdr_info* info, size_t, void*) {
  const char* n = info->dlpi_name;
  // The main program is listed with an empty name and is skipped. RTLD_NOLOAD loads nothing new:
  // it finds the library already in memory, and RTLD_NODELETE then marks it to stay there.
  if (n && *n &&
      (std::strstr(n, "_dri.so") || std::strstr(n, "mesa") || std::strstr(n, "LLVM") || std::strstr(n, "glapi")))
    dlopen(n, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  // Any other value would end dl_iterate_phdr's walk before the remaining libraries are seen.
  return 0;
}
void PinDriverLibraries() { dl_iterate_phdr(PinIfDriver, nullptr); }
#else
void PinDriverLibraries() {}
#endif

}  // namespace

// The SDL state behind a Window. It frees nothing by itself: Window's destructor does that, and
// Open does it on its own failure paths.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool offscreen = false;
  bool vsync = false;
  bool paused = false;
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  int width = 0, height = 0;  // drawable pixels

  void UpdateSize() {
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
  }
  // Window points to drawable pixels, origin at the bottom-left.
  Vector2 FromWindow(int x, int y) const {
    // Mouse events count window points from the top-left, and a high-density drawable has more
    // pixels than points. With a 540x960 window and a 1080x1920 drawable, (100, 200) scales by 2
    // and flips to (200, 1520). The floor of 1 avoids dividing by zero.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const float sx = float(width) / float(std::max(1, ww)), sy = float(height) / float(std::max(1, wh));
    return {float(x) * sx, float(height) - float(y) * sy};
  }
  // SDL gives touches as 0..1 from the top-left: (0.5, 0.25) on a 1080x1920 drawable becomes (540,
  // 1440).
  Vector2 FromTouch(float x, float y) const { return {x * float(width), (1.f - y) * float(height)}; }
  void SetPaused(Runtime& rt, bool value) {
    // Leaving the app can bring both a focus loss and a background event; only a change of state
    // is passed on, so the runtime hears of one pause once.
    if (paused == value) return;
    paused = value;
    rt.NotifyApplicationPause(value);
  }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& o) {
  // SDL chooses its video driver when the subsystem starts, so this must come before the init
  // below.
  if (o.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Touches drive the finger directly; no mouse events made up from them (or back).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The game is laid out for a portrait phone: it never turns to landscape.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogError("window: SDL video does not start: ", SDL_GetError());
    return nullptr;
  }
  // These attributes apply to windows and contexts created afterwards, so they are set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  auto impl = std::make_unique<Impl>();
  impl->offscreen = o.offscreen;
  impl->vsync = o.vsync;
#if defined(__ANDROID__)
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_ALLOW_HIGHDPI;
#else
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  impl->window =
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!impl->window) {
    Debug::LogError("window: cannot open a window: ", SDL_GetError());
    // No Window exists yet whose destructor could clean up, so each failure undoes the steps
    // before it by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    Debug::LogError("window: no OpenGL ES 3.0 context: ", SDL_GetError());
    SDL_DestroyWindow(impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // Runs after the context is created because only libraries already loaded can be pinned.
  PinDriverLibraries();
  SDL_GL_MakeCurrent(impl->window, impl->context);
  // The swap interval applies to the current context, hence after SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  impl->UpdateSize();
  // The constructor is private and out of std::make_unique's reach, so new is called here.
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() {
  SDL_GL_DeleteContext(impl_->context);
  SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::drawableWidth() const { return impl_->width; }
int Window::drawableHeight() const { return impl_->height; }
bool Window::offscreen() const { return impl_->offscreen; }

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

// Unbinds the old context before deleting it, then sets the swap interval again, as a new context
// does not inherit it. The runtime is told last, when the new context is current, so GL objects
// rebuilt in answer land in it. On failure the stored context stays null, and a later call skips
// the delete and tries again.
bool Window::RecreateContext(Runtime& runtime) {
  Impl& w = *impl_;
  SDL_GL_MakeCurrent(w.window, nullptr);
  if (w.context) SDL_GL_DeleteContext(w.context);
  w.context = SDL_GL_CreateContext(w.window);
  if (!w.context) {
    Debug::LogError("window: the GL context was lost and no new one can be made: ", SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(w.window, w.context);
  SDL_GL_SetSwapInterval(w.vsync ? 1 : 0);
  runtime.NotifyGraphicsContextReset();
  return true;
}

void Window::PumpEvents(Runtime& runtime) {
  Impl& w = *impl_;
  Input& input = Input::Current();
  // The runtime may be newer than the window: give it the window's size.
  if (Screen::width() != w.width || Screen::height() != w.height) Screen::SetSize(w.width, w.height);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        Application::Quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        w.SetPaused(runtime, true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        // Back from the background, a phone's context may be gone with all it held.
        if (!SDL_GL_GetCurrentContext()) RecreateContext(runtime);
        // Comes after the context check, so that systems woken by the notice find the new context
        // if one could be made.
        w.SetPaused(runtime, false);
        break;
      case SDL_RENDER_DEVICE_RESET:
        RecreateContext(runtime);
        break;
      case SDL_APP_LOWMEMORY:
        runtime.NotifyLowMemory();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          w.SetPaused(runtime, true);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          w.SetPaused(runtime, false);
        else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          w.UpdateSize();
        break;
      case SDL_KEYDOWN:
        // SDL's codes for F1 to F12 are consecutive, so the subtraction gives 0 for F1 and 11 for
        // F12. Repeats from a held key are dropped.
        if (!e.key.repeat && e.key.keysym.sym >= SDLK_F1 && e.key.keysym.sym <= SDLK_F12)
          input.FeedKey(static_cast<KeyCode>(e.key.keysym.sym - SDLK_F1));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL derives from a touch are skipped, since the finger events below
        // already feed that touch.
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        input.Feed({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                    w.FromWindow(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Motion is passed on whether or not the button is held, so Input can get a Move before
        // any Down.
        input.Feed({PointerPhase::Move, w.FromWindow(e.motion.x, e.motion.y)});
        break;
      case SDL_FINGERDOWN:
        if (w.fingerDown) break;  // one finger: later ones are ignored until it lifts
        w.fingerDown = true;
        w.finger = e.tfinger.fingerId;
        input.Feed({PointerPhase::Down, w.FromTouch(e.tfinger.x, e.tfinger.y)});
        break;
      case SDL_FINGERMOTION:
        if (w.fingerDown && e.tfinger.fingerId == w.finger)
          input.Feed({PointerPhase::Move, w.FromTouch(e.tfinger.x, e.tfinger.y)});
        break;
      case SDL_FINGERUP:
        // Only the finger that began the touch can end it: if a second one taps while the first
        // rests, its lift is ignored here.
        if (!w.fingerDown || e.tfinger.fingerId != w.finger) break;
        w.fingerDown = false;
        input.Feed({PointerPhase::Up, w.FromTouch(e.tfinger.x, e.tfinger.y)});
        break;
      default:
        break;
    }
  }
}

}  // namespace zv
