#pragma once
// A game analytics SDK for tests: remote values given by the test, and every
// advertisement event and revenue report remembered in order, as the desktop
// would have written them to analytics.db.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/AdMediationSdk.h"
#include "game/services/GameAnalyticsSdk.h"

namespace zv::test {

class RecordingGameAnalytics : public GameAnalyticsSdk {
 public:
  using RemoteValues = std::map<std::string, std::string>;
  struct AdEvent {
    std::string action, adType, network, placement;
  };
  struct Revenue {
    std::string adUnit, network, placement;
    double revenue = 0;
  };
  // What was recorded; shared so that the SDK's subscription may outlive the analytics.
  struct Records {
    std::vector<AdEvent> adEvents;
    std::vector<Revenue> revenue;
  };

  explicit RecordingGameAnalytics(RemoteValues remote = {}) : remote_(std::move(remote)) {}

  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) override {
    auto it = remote_.find(key);
    return it == remote_.end() ? defaultValue : it->second;
  }
  void NewAdEvent(AdAction action, AdType adType, const std::string& adSdkName,
                  const std::string& adPlacement) override {
    records_->adEvents.push_back({AdActionName(action), AdTypeName(adType), adSdkName, adPlacement});
  }
  void SubscribeMaxImpressions(AdMediationSdk& sdk) override {
    auto record = [records = records_](const std::string& unit, const AdMediationSdk::AdInfo& info) {
      records->revenue.push_back({unit, info.networkName, info.placement, info.revenue});
    };
    sdk.AddRevenueListener(record);
  }

  const Records& records() const { return *records_; }

 private:
  RemoteValues remote_;
  bool initialized_ = false;
  std::shared_ptr<Records> records_ = std::make_shared<Records>();
};

}  // namespace zv::test
