/*
 * Builds the outside services of one run and takes them down again. Installing loads the settings,
 * makes the ad network, then opens one database that the analytics and the Java bridge share.
 * Removal unhooks the disk-full handler, clears the services and resets the settings.
 */
#include "app/DesktopServices.h"

#include <filesystem>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AnalyticsDatabase.h"
#include "game/services/LocalAdNetwork.h"
#include "game/services/LocalGameAnalytics.h"
#include "game/services/RecordingJavaBridge.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Services.h"

namespace zv::app {

std::string DefaultAdsConfig(bool headless) { return headless ? "none" : "fill=1,delay=1.5,fail=0"; }

void InstallDesktopServices(const Options& o, const std::string& dataDir, bool headless, uint64_t seed) {
  ServiceSettings::SetCurrent(ServiceSettings::Load(dataDir));

  // The command line was checked when parsed; a bad text here falls back to none.
  const std::string adsText = o.ads.empty() ? DefaultAdsConfig(headless) : o.ads;
  const LocalAdNetworkConfig ads = LocalAdNetworkConfig::Parse(adsText).value_or(LocalAdNetworkConfig::None());
  // The same run seed gives the ad network the same number each time, yet one that differs from
  // the seed itself.
  Services::SetAds(LocalAdNetwork::Create(ads, seed ^ 0xad5eedull));

  std::shared_ptr<AnalyticsDatabase> db =
      AnalyticsDatabase::Open((std::filesystem::path(dataDir) / AnalyticsDatabase::kFileName).string());
  // On a full disk the saved game comes first: analytics gives its space back.
  if (db)
    PlayerPrefs::Store().SetDiskFullHandler([weak = std::weak_ptr<AnalyticsDatabase>(db)] {
      // The handler holds the database weakly, so it does not prolong its life: once the last
      // owner is gone, lock() gives null and the call does nothing.
      if (auto analytics = weak.lock()) analytics->FreeSpace();
    });
  LocalGameAnalytics::RemoteValues remote;
  if (!o.remoteConfig.empty()) remote = LocalGameAnalytics::ReadRemoteConfig(o.remoteConfig);
  Services::SetAnalytics(std::make_shared<LocalGameAnalytics>(db, std::move(remote)));
  Services::SetJava(std::make_shared<RecordingJavaBridge>(db));
}

void RemoveDesktopServices() {
  PlayerPrefs::Store().SetDiskFullHandler(nullptr);
  Services::Clear();
  ServiceSettings::SetCurrent({});
}

}  // namespace zv::app
