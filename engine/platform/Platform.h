#pragma once
// What the game needs to know about the device it runs on, asked of SDL so
// that the same code serves a phone and a desktop: whether there is a screen,
// where the assets are, where saves go, and where log lines are shown.
#include <optional>
#include <string>

namespace zv {

class Platform {
 public:
  // True when SDL finds a screen to open a window on (a phone always has one;
  // a desktop without X11 or Wayland has none, and neither do SDL's offscreen
  // and dummy drivers).
  static bool HasDisplay();

  // The folder assets are read from, ending without a slash. Android: empty,
  // so that paths stay relative and SDL reads them from the APK's assets.
  // Desktop: $ZORVALUNE_ASSETS, else an assets/ folder beside the program (an
  // installed game), else the source tree's (a developer's build).
  static std::string AssetBasePath();
  // The whole of one asset file through SDL's file access (APK assets on
  // Android, plain files elsewhere), or nullopt when it cannot be read.
  static std::optional<std::string> ReadAsset(const std::string& path);

  // The folder for saved games, made if missing: SDL's preference path for
  // the game (Linux: $XDG_DATA_HOME/zorvalune or ~/.local/share/zorvalune, the
  // folder the game has always used; Android: the app's internal storage).
  // Empty when SDL cannot give one.
  static std::string PreferencePath();

  // Sends Debug's lines where this platform shows them: logcat (through
  // SDL_Log) on Android; standard error, as before, on the desktop.
  static void InstallLogSink();
};

}  // namespace zv
