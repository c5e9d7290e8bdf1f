#pragma once
// The desktop's game analytics: events and revenue go into analytics.db, and the
// remote configuration is a JSON file of key to string (--remote-config FILE),
// read once at start-up. Keys it does not hold answer with the caller's default.
#include <map>
#include <memory>
#include <string>

#include "game/services/GameAnalyticsSdk.h"

namespace zv {

class AnalyticsDatabase;

class DesktopGameAnalytics : public GameAnalyticsSdk {
 public:
  using RemoteValues = std::map<std::string, std::string>;

  // `db` may be null: events are then dropped (the database logged why).
  DesktopGameAnalytics(std::shared_ptr<AnalyticsDatabase> db, RemoteValues remote);

  // Reads a remote configuration file. A file that is not a JSON object yields no
  // values; a member that is neither a string nor a number is skipped. Each
  // problem is logged once.
  static RemoteValues ReadRemoteConfig(const std::string& path);

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) override;
  void NewAdEvent(AdAction action, AdType adType, const std::string& adSdkName,
                  const std::string& adPlacement) override;
  void SubscribeMaxImpressions(AdMediationSdk& sdk) override;

  AnalyticsDatabase* database() const { return db_.get(); }

 private:
  std::shared_ptr<AnalyticsDatabase> db_;
  RemoteValues remote_;
  bool initialized_ = false;
};

}  // namespace zv
