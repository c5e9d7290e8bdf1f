#pragma once
// The outside services of this run: the ad mediation SDK, the game analytics SDK
// and the Java bridge. The game sees only these interfaces; the platform layer
// installs its implementations at start-up (platform/desktop on a computer)
// and tests install their own doubles. A service not installed is absent: the
// ads never initialise, analytics calls go nowhere, and the maker's SDK has no
// target, as on a platform without it.
#include <memory>

namespace zv {

class AdMediationSdk;
class GameAnalyticsSdk;
class JavaBridge;

class Services {
 public:
  // Makes an implementation the run's service of its kind (replacing any before it).
  static void Install(std::shared_ptr<AdMediationSdk> sdk);
  static void Install(std::shared_ptr<GameAnalyticsSdk> sdk);
  static void Install(std::shared_ptr<JavaBridge> bridge);
  // Drops all three (end of a run or of a test).
  static void Clear();

  // Null when absent.
  static AdMediationSdk* Ads();
  static GameAnalyticsSdk* Analytics();
  static JavaBridge* Java();
};

}  // namespace zv
