#pragma once
// The game analytics SDK as the game uses it: initialise, remote configuration
// values as strings, advertisement events, and the revenue reports of shown
// advertisements. The platform layer implements it (platform/desktop: into
// analytics.db).
// Main thread only.
#include <string>

namespace zv {

class AdMediationSdk;

class GameAnalyticsSdk {
 public:
  enum class AdAction { Show, Clicked, FailedShow };
  enum class AdType { Interstitial, RewardedVideo, Banner };

  virtual ~GameAnalyticsSdk() = default;

  // Starts the SDK; calling it again does nothing.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // The remote value of `key`, or `defaultValue` when the SDK holds none.
  virtual std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) = 0;
  // One advertisement event: what happened, to which kind, from which network, where.
  virtual void NewAdEvent(AdAction action, AdType adType, const std::string& adSdkName,
                          const std::string& adPlacement) = 0;
  // Listens to the mediation SDK's revenue reports from now on.
  virtual void SubscribeMaxImpressions(AdMediationSdk& sdk) = 0;
};

const char* AdActionName(GameAnalyticsSdk::AdAction action);
const char* AdTypeName(GameAnalyticsSdk::AdType type);

}  // namespace zv
