#pragma once
// Window: the game's SDL2 window with an OpenGL ES 3.0 context (EGL on
// Mesa), portrait 9:16 and resizable. Its event pump turns the mouse's left
// button and the first finger on a touchscreen into the one-finger input, the
// function keys into key presses (developer tools),
// focus loss and return into the pause notices, and closing into the quit
// request. With `offscreen` it uses SDL's offscreen driver: no display is
// needed, and the frames can still be read back (screenshots in CI).
#include <memory>
#include <string>

namespace zv {

class Runtime;

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Zorvalune";
  bool offscreen = false;
  bool vsync = true;  // wait for the display between frames
};

class Window {
 public:
  // Opens the window and makes its GL context current; null (with an error
  // line saying why) when SDL or GLES 3.0 is not available.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending window events, feeding `runtime`'s input and notices.
  void PumpEvents(Runtime& runtime);
  // Shows the frame just drawn.
  void SwapBuffers();
  // Throws the GL context away and makes a new one, as a phone's driver may
  // when the app pauses, then tells the runtime's systems (the renderer
  // builds everything again). Called by PumpEvents when the context is found
  // lost; the desktop calls it itself to test the recovery (--lose-context).
  bool RecreateContext(Runtime& runtime);
  int drawableWidth() const;
  int drawableHeight() const;
  bool offscreen() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace zv
