#pragma once
// The settings of the outside services that a build is shipped with: the ad
// mediation SDK key, the four ad unit ids and the maker's analytics credentials.
// They are never part of the code. They come from "services.json" in the data
// directory and, winning over the file, from environment variables:
//
//   file member            environment variable
//   adSdkKey               ZORVALUNE_AD_SDK_KEY           (secret)
//   openScreenAppId        ZORVALUNE_AD_UNIT_APP_OPEN
//   interstitialAdsAppId   ZORVALUNE_AD_UNIT_INTERSTITIAL
//   bannerAppid            ZORVALUNE_AD_UNIT_BANNER
//   rewardedAppId          ZORVALUNE_AD_UNIT_REWARDED
//   velkAppId              ZORVALUNE_VELK_APP_ID          (a whole number)
//   velkAppKey             ZORVALUNE_VELK_APP_KEY         (secret)
//   velkAppSecret          ZORVALUNE_VELK_APP_SECRET      (secret)
//   reachabilityUrl        ZORVALUNE_REACHABILITY_URL     (the internet check's address)
//
// Secrets have no built-in value and are never logged.
#include <cstdint>
#include <string>

namespace zv {

struct ServiceSettings {
  std::string adSdkKey;
  std::string openScreenAppId;
  std::string interstitialAdsAppId;
  std::string bannerAppid;
  std::string rewardedAppId;
  int64_t velkAppId = 0;
  std::string velkAppKey;
  std::string velkAppSecret;
  std::string reachabilityUrl;  // empty: the ads manager's own default

  static constexpr const char* kFileName = "services.json";

  // Reads `dataDir`/services.json (absent: no values) and then the environment.
  // A bad file or value is logged (by name, never by value) and skipped.
  static ServiceSettings Load(const std::string& dataDir);

  // The settings of this run (set by the program at start-up; empty otherwise).
  static const ServiceSettings& Current();
  static void SetCurrent(ServiceSettings settings);
};

}  // namespace zv
