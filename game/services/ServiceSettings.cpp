/*
 * Builds the service settings in layers: defaults, then a JSON file, then environment variables,
 * each overriding the one before. A bad value is skipped with a warning and leaves the earlier
 * layer's value standing. Load returns a copy; SetCurrent makes it the one that Current hands out.
 */
#include "game/services/ServiceSettings.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/FileText.h"

namespace zv {
namespace {

// One row ties a JSON member, an environment variable and a field together, so a new text setting
// needs just a new row in kTexts.
struct TextSetting {
  const char* member;
  const char* env;
  std::string ServiceSettings::*field;
};
constexpr TextSetting kTexts[] = {
    {"adSdkKey", "ZORVALUNE_AD_SDK_KEY", &ServiceSettings::adSdkKey},
    {"openScreenAppId", "ZORVALUNE_AD_UNIT_APP_OPEN", &ServiceSettings::openScreenAppId},
    {"interstitialAdsAppId", "ZORVALUNE_AD_UNIT_INTERSTITIAL", &ServiceSettings::interstitialAdsAppId},
    {"bannerAppid", "ZORVALUNE_AD_UNIT_BANNER", &ServiceSettings::bannerAppid},
    {"rewardedAppId", "ZORVALUNE_AD_UNIT_REWARDED", &ServiceSettings::rewardedAppId},
    {"velkAppKey", "ZORVALUNE_VELK_APP_KEY", &ServiceSettings::velkAppKey},
    {"velkAppSecret", "ZORVALUNE_VELK_APP_SECRET", &ServiceSettings::velkAppSecret},
    {"reachabilityUrl", "ZORVALUNE_REACHABILITY_URL", &ServiceSettings::reachabilityUrl},
};
constexpr const char* kAppIdMember = "velkAppId";
constexpr const char* kAppIdEnv = "ZORVALUNE_VELK_APP_ID";

// The whole text must be a number: "12a" stops before the end and fails, as do an empty text and
// "+5". Since "12a" still writes 12 to `out`, use it just on success.
bool ParseAppId(const std::string& text, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

ServiceSettings& CurrentSettings() {
  static ServiceSettings settings;
  return settings;
}

// Ad unit ids, keys and addresses are some tens of characters; a longer value
// is not one of them (and would be copied into every analytics row).
constexpr size_t kMaxTextLength = 512;

// Warns with the setting's name and source but not its value, which may be a key. 512 bytes pass,
// 513 do not.
bool TooLong(const std::string& value, const char* what, const std::string& where) {
  if (value.size() <= kMaxTextLength) return false;
  Debug::LogWarning("settings: \"", what, "\" in ", where, " is longer than ", kMaxTextLength, " characters; skipped");
  return true;
}

void ReadFile(const std::filesystem::path& file, ServiceSettings& s) {
  std::error_code ec;
  // A missing file is normal and gives no warning.
  if (!std::filesystem::exists(file, ec)) return;
  std::string why;
  const std::optional<std::string> text = FileText::Read(file.string(), why);
  if (!text) {
    Debug::LogWarning("settings: cannot read ", file.string(), " (", why, "); its settings are skipped");
    return;
  }
  // With exceptions off, broken JSON gives a discarded value, which the object test below also
  // catches.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    Debug::LogWarning("settings: ", file.string(), " is not a JSON object; its settings are skipped");
    return;
  }
  for (const TextSetting& t : kTexts) {
    auto it = doc.find(t.member);
    if (it == doc.end()) continue;
    if (it->is_string()) {
      if (!TooLong(it->get_ref<const std::string&>(), t.member, file.string())) s.*t.field = it->get<std::string>();
    } else
      Debug::LogWarning("settings: \"", t.member, "\" in ", file.string(), " is not a string; skipped");
  }
  if (auto it = doc.find(kAppIdMember); it != doc.end()) {
    int64_t id = 0;
    // Both 42 and "42" are accepted; 42.0 is a floating-point number and is skipped.
    if (it->is_number_integer())
      s.velkAppId = it->get<int64_t>();
    else if (it->is_string() && ParseAppId(it->get<std::string>(), id))
      s.velkAppId = id;
    else
      Debug::LogWarning("settings: \"", kAppIdMember, "\" in ", file.string(), " is not a whole number; skipped");
  }
}

void ReadEnvironment(ServiceSettings& s) {
  for (const TextSetting& t : kTexts)
    if (const char* v = std::getenv(t.env); v && !TooLong(v, t.env, "the environment")) s.*t.field = v;
  if (const char* v = std::getenv(kAppIdEnv)) {
    int64_t id = 0;
    if (ParseAppId(v, id))
      s.velkAppId = id;
    else
      Debug::LogWarning("settings: ", kAppIdEnv, " is not a whole number; skipped");
  }
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::string& dataDir) {
  ServiceSettings s;
  ReadFile(std::filesystem::path(dataDir) / kFileName, s);
  // Must come after the file, so that the environment wins.
  ReadEnvironment(s);
  return s;
}

const ServiceSettings& ServiceSettings::Current() { return CurrentSettings(); }
// Assigns into the same object, so references from Current() see the new values.
void ServiceSettings::SetCurrent(ServiceSettings settings) { CurrentSettings() = std::move(settings); }

}  // namespace zv
