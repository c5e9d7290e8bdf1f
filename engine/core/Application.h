#pragma once
// Application-wide settings and state: target frame rate, the data directory,
// and whether the program is quitting.
#include <string>

namespace zv {

class Application {
 public:
  // Frames per second the window runner paces to (-1: as fast as the display allows).
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Where saved data lives (the --data-dir option).
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // Asks the runner to end after this frame; the quit notice follows.
  static void Quit();
  static bool quitRequested();
  // True from the quit notice on.
  static bool isQuitting();
  static void ResetForNewRun();

 private:
  friend class Runtime;
  static void MarkQuitting();
};

}  // namespace zv
