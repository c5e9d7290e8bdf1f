/*
 * Keeps the settings and both quit flags in one static, built on first use. Asking to quit and
 * quitting are separate: Quit() leaves isQuitting() false until MarkQuitting() runs.
 */
#include "engine/core/Application.h"

namespace zv {
namespace {
struct AppState {
  int targetFrameRate = -1;
  std::string dataPath = ".";
  bool quitRequested = false;
  bool quitting = false;
};
AppState& S() {
  static AppState s;
  return s;
}
}  // namespace

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
const std::string& Application::persistentDataPath() { return S().dataPath; }
void Application::SetPersistentDataPath(std::string path) { S().dataPath = std::move(path); }
void Application::Quit() { S().quitRequested = true; }
bool Application::quitRequested() { return S().quitRequested; }
bool Application::isQuitting() { return S().quitting; }
void Application::MarkQuitting() { S().quitting = true; }

// The data path is left alone: a path set before the reset still holds for the next run.
void Application::ResetForNewRun() {
  S().quitRequested = false;
  S().quitting = false;
  S().targetFrameRate = -1;
}

}  // namespace zv
