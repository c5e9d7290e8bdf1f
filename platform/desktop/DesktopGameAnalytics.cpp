/*
 * Records sessions, ad events and ad revenue in a shared database, and answers remote
 * configuration look-ups from a map fixed at construction. ReadRemoteConfig is static, so the map
 * can be built first and handed to the constructor. Each write tests the database pointer, so a
 * null one drops records while look-ups go on working.
 */
#include "platform/desktop/DesktopGameAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/FileText.h"
#include "game/services/AdMediationSdk.h"
#include "platform/desktop/AnalyticsDatabase.h"

namespace zv {
namespace {
// Remote values are short numbers and flags.
constexpr size_t kMaxValueLength = 256;
}  // namespace

DesktopGameAnalytics::DesktopGameAnalytics(std::shared_ptr<AnalyticsDatabase> db, RemoteValues remote)
    : db_(std::move(db)), remote_(std::move(remote)) {}

DesktopGameAnalytics::RemoteValues DesktopGameAnalytics::ReadRemoteConfig(const std::string& path) {
  RemoteValues out;
  std::string why;
  const std::optional<std::string> text = FileText::Read(path, why);
  if (!text) {
    Debug::LogWarning("remote config: cannot read ", path, " (", why, "); using the defaults");
    return out;
  }
  // With exceptions off, malformed text gives a discarded value, which is not an object either;
  // the one test below therefore covers both bad syntax and a wrong top-level type.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    Debug::LogWarning("remote config: ", path, " is not a JSON object of key to string; using the defaults");
    return out;
  }
  // A bad member costs only itself: true, null or a nested object is logged and passed over, and
  // the rest still load.
  for (const auto& [key, value] : doc.items()) {
    // The length test has to come before the plain string branch, which would accept any size. It
    // counts bytes: 256 pass, 257 do not.
    if (value.is_string() && value.get_ref<const std::string&>().size() > kMaxValueLength)
      Debug::LogWarning("remote config: \"", key, "\" is longer than ", kMaxValueLength, " characters; skipped");
    else if (value.is_string())
      out[key] = value.get<std::string>();
    else if (value.is_number())
      out[key] = value.dump();  // tolerated: 90 reads as "90"
    else
      Debug::LogWarning("remote config: \"", key, "\" is not a string; skipped");
  }
  return out;
}

void DesktopGameAnalytics::Initialize() {
  // A repeated call must not add a second session row for the same run.
  if (initialized_) return;
  initialized_ = true;
  if (db_) db_->AddSession();
}

std::string DesktopGameAnalytics::GetRemoteConfigsValueAsString(const std::string& key,
                                                                const std::string& defaultValue) {
  auto it = remote_.find(key);
  return it == remote_.end() ? defaultValue : it->second;
}

void DesktopGameAnalytics::NewAdEvent(AdAction action, AdType adType, const std::string& adSdkName,
                                      const std::string& adPlacement) {
  if (db_) db_->AddAdEvent({AdActionName(action), AdTypeName(adType), adSdkName, adPlacement});
}

void DesktopGameAnalytics::SubscribeMaxImpressions(AdMediationSdk& sdk) {
  // Capture the database, not this object: the SDK may outlive the analytics.
  auto record = [db = db_](const std::string& unit, const AdMediationSdk::AdInfo& info) {
    if (db) db->AddRevenue({unit, info.networkName, info.placement, info.revenue});
  };
  sdk.AddRevenueListener(record);
}

}  // namespace zv
