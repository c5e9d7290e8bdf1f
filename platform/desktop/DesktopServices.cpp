/*
 * Builds the desktop services for a run and takes them down again. One database is opened and
 * shared by the analytics and the Java bridge, which keep it alive after installation returns; if
 * it cannot be opened, both are still installed.
 */
#include "platform/desktop/DesktopServices.h"

#include <filesystem>
#include <memory>

#include "engine/haptics/Haptics.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Services.h"
#include "platform/desktop/AnalyticsDatabase.h"
#include "platform/desktop/DesktopAdNetwork.h"
#include "platform/desktop/DesktopGameAnalytics.h"
#include "platform/desktop/DesktopHaptics.h"
#include "platform/desktop/DesktopJavaBridge.h"

namespace zv {

std::string DefaultAdsConfig(bool headless) { return headless ? "none" : "fill=1,delay=1.5,fail=0"; }

void InstallDesktopServices(const DesktopServiceOptions& o) {
  ServiceSettings::SetCurrent(ServiceSettings::Load(o.dataDir));

  // The command line was checked when parsed; a bad text here falls back to none.
  const std::string adsText = o.ads.empty() ? DefaultAdsConfig(o.headless) : o.ads;
  // Text that does not parse means no ads, not the windowed default.
  const DesktopAdNetworkConfig ads = DesktopAdNetworkConfig::Parse(adsText).value_or(DesktopAdNetworkConfig::None());
  // The same run seed gives the same network seed, and different run seeds stay different.
  Services::Install(DesktopAdNetwork::Create(ads, o.seed ^ 0xad5eedull));

  std::shared_ptr<AnalyticsDatabase> db =
      AnalyticsDatabase::Open((std::filesystem::path(o.dataDir) / AnalyticsDatabase::kFileName).string());
  // On a full disk the saved game comes first: analytics gives its space back.
  if (db)
    PlayerPrefs::Store().SetDiskFullHandler([weak = std::weak_ptr<AnalyticsDatabase>(db)] {
      // The handler sits in the preferences store, so a strong pointer here would keep the
      // database open after the services are dropped.
      if (auto analytics = weak.lock()) analytics->FreeSpace();
    });
  DesktopGameAnalytics::RemoteValues remote;
  if (!o.remoteConfig.empty()) remote = DesktopGameAnalytics::ReadRemoteConfig(o.remoteConfig);
  Services::Install(std::make_shared<DesktopGameAnalytics>(db, std::move(remote)));
  Services::Install(std::make_shared<DesktopJavaBridge>(db));

  Haptics::Install<DesktopHaptics>();
}

void RemoveDesktopServices() {
  // The handler goes first, so the store no longer calls into analytics while the services are
  // cleared.
  PlayerPrefs::Store().SetDiskFullHandler(nullptr);
  Services::Clear();
  ServiceSettings::SetCurrent({});
}

}  // namespace zv
