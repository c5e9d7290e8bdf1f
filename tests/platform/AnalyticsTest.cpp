// Analytics: the maker's SDK messages through the Java bridge (recorded in
// analytics.db on the desktop), remote configuration files, and the settings
// that keep keys and secrets out of the code and out of the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Services.h"
#include "game/services/VelkGAManager.h"
#include "platform/desktop/AnalyticsDatabase.h"
#include "platform/desktop/DesktopGameAnalytics.h"
#include "platform/desktop/DesktopJavaBridge.h"
#include "tests/support/TempDir.h"

using namespace zv;
namespace fs = std::filesystem;
using Call = AnalyticsDatabase::JavaCallRow;
using test::TempDir;

namespace {
// Sets up what a VelkGAManager talks to: a Java bridge that records its calls in an in-memory
// database, and a clock that the test moves by changing now. Members are built before the
// constructor body, so the database is open when the bridge receives it.
struct VelkRig {
  VelkRig() {
    Services::Install(std::make_shared<DesktopJavaBridge>(db));
    // The clock is static and reads this rig's now through a captured pointer, so it must not
    // outlive the rig.
    VelkGAManager::Now = [this] { return now; };
  }
  // The body runs before the members are destroyed, so the clock and services are taken away while
  // the runtime and database still exist.
  ~VelkRig() {
    VelkGAManager::Now = nullptr;
    Services::Clear();
  }
  VelkGAManager* Add(const char* name) {
    GameObject* go = GameObject::Create(name);
    // The object is inactive while the component is added and its settings are filled in;
    // switching it on afterwards lets the manager start with the id, key and secret already in
    // place.
    go->SetActive(false);
    auto* v = go->AddComponent<VelkGAManager>();
    v->appId = 4242;
    v->appKey = "key-do-not-show";
    v->appSecret = "secret-do-not-show";
    go->SetActive(true);
    return v;
  }
  // Returns the calls recorded after the first from ones. Take from out of an earlier
  // JavaCalls().size(), as a larger number would move the iterator past the end.
  std::vector<Call> Messages(size_t from) const {
    auto all = db->JavaCalls();
    return {all.begin() + static_cast<long>(from), all.end()};
  }

  Runtime rt;
  std::shared_ptr<AnalyticsDatabase> db = AnalyticsDatabase::Open(":memory:");
  int64_t now = 1'700'000'000;
};

const char* const kClass = VelkGAManager::kSdkClass;
}  // namespace

TEST(VelkGAManager, StartsTheSdkAndSendsTheStartMessageOncePerRun) {
  LogCapture log;
  VelkRig rig;
  rig.Add("VelkGAManager");
  // The order is part of the check: id, key and secret are set before InitVelkSDK, and the message
  // is created before its fields are added and posted. The key and secret are recorded only as
  // "(secret)", while the id appears as 4242.
  const std::vector<Call> expected = {
      {kClass, "set", "appIn", "object:android.app.Application"},
      {kClass, "call", "SetDefaultRegion", ""},
      {kClass, "set", "AppId", "4242"},
      {kClass, "set", "AppKey", "(secret)"},
      {kClass, "set", "AppSecret", "(secret)"},
      {kClass, "call", "InitVelkSDK", ""},
      {kClass, "call", "CreateMsg", ""},
      {kClass, "call", "SetMsg", "\"game_id\", \"\""},
      {kClass, "call", "SetMsg", "\"pack_name\", \"Zorvalune\""},
      {kClass, "call", "SetMsg", "\"gaid\", \"\""},
      {kClass, "call", "SetMsg", "\"device_category\", \"pc\""},
      {kClass, "call", "SetMsg", "\"enter_id\", \"\""},
      {kClass, "call", "SetMsgInt", "\"client_time\", 1700000000"},
      {kClass, "call", "PostMsg", "\"10001\", \"101\""},
      {kClass, "call", "CompleteMsg", ""},
  };
  const auto got = rig.Messages(0);
  // Stops the test on a different length, so the loop can index both lists.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].className, expected[i].className) << i;
    EXPECT_EQ(got[i].kind, expected[i].kind) << i;
    EXPECT_EQ(got[i].member, expected[i].member) << i;
    EXPECT_EQ(got[i].args, expected[i].args) << i;
  }
  EXPECT_TRUE(log.Contains("Velk App Id: 4242"));
  EXPECT_TRUE(log.Contains("========== Game Start Velk"));
  EXPECT_TRUE(log.Contains("Velk GA Init Success!"));
  // Both the key and the secret contain "do-not-show", so one search covers the two.
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find("do-not-show"), std::string::npos) << line.text;
  }

  rig.Add("Copy in a later scene");
  // Gives the second manager a frame to remove itself; the unchanged call count then shows that it
  // sent nothing before it went.
  rig.rt.RunFrame(1 / 60.f);
  EXPECT_EQ(GameObject::FindObjectsOfType<VelkGAManager>().size(), 1u);
  EXPECT_EQ(rig.db->JavaCalls().size(), expected.size()) << "no second start message";
}

TEST(VelkGAManager, TheQuitMessageCarriesTheTimeOnline) {
  VelkRig rig;
  rig.Add("VelkGAManager");
  // Everything up to here belongs to the start message, so only the calls made on quitting are
  // compared.
  const size_t before = rig.db->JavaCalls().size();
  // The clock moves from 1700000000 to 1700000125: the message must carry the difference, 125, as
  // time online and the new value as client time.
  rig.now += 125;
  rig.rt.NotifyQuit();
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"CreateMsg", ""},
      {"SetMsg", "\"game_id\", \"\""},
      {"SetMsg", "\"pack_name\", \"Zorvalune\""},
      {"SetMsg", "\"gaid\", \"\""},
      {"SetMsg", "\"device_category\", \"pc\""},
      {"SetMsg", "\"uin\", \"\""},
      {"SetMsg", "\"role_name\", \"\""},
      {"SetMsg", "\"role_id\", \"\""},
      {"SetMsgInt", "\"allonline_time\", 125"},
      {"SetMsgInt", "\"client_time\", 1700000125"},
      {"PostMsg", "\"60001\", \"601\""},
      {"CompleteMsg", ""},
  };
  const auto got = rig.Messages(before);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].member, expected[i].first) << i;
    EXPECT_EQ(got[i].args, expected[i].second) << i;
  }
}

TEST(VelkGAManager, DeviceCategories) {
  using D = VelkGAManager::DeviceType;
  EXPECT_EQ(VelkGAManager::DeviceCategory(D::Handheld, "iPad13,1"), "tablet");
  // The word "tablet" in a model name does not count; this handheld is still a phone.
  EXPECT_EQ(VelkGAManager::DeviceCategory(D::Handheld, "SM-X700 tablet"), "phone");
  EXPECT_EQ(VelkGAManager::DeviceCategory(D::Handheld, "Pixel 8"), "phone");
  // The device type is decided before the model: a desktop is "pc" even when its model says iPad.
  EXPECT_EQ(VelkGAManager::DeviceCategory(D::Desktop, "iPad"), "pc");
  EXPECT_EQ(VelkGAManager::GetDeviceCate(), "pc");
}

// No bridge is installed here, so starting and quitting must both get through without one. The two
// log lines show that each was reached.
TEST(VelkGAManager, WithoutTheSdkTheMessagesHaveNoTarget) {
  Runtime rt;
  LogCapture log;
  GameObject::Create("VelkGAManager")->AddComponent<VelkGAManager>();
  rt.NotifyQuit();
  EXPECT_TRUE(log.Contains("========== Game Start Velk"));
  EXPECT_TRUE(log.Contains("========== Game Quit Velk"));
}

TEST(DesktopGameAnalytics, RemoteConfigurationFiles) {
  TempDir dir;
  // One value of each kind: a string is kept, the number 30 becomes the text "30", and the array
  // is left out with a log line that names its key.
  dir.Write("good.json", R"({"INTER_ADS": "90", "FORCE_ADS": 30, "AFK_ADS": [1]})");
  // Valid JSON, but a list at the top level instead of an object with names.
  dir.Write("bad.json", R"(["INTER_ADS", "90"])");
  {
    LogCapture log;
    const auto values = DesktopGameAnalytics::ReadRemoteConfig((dir / "good.json").string());
    EXPECT_EQ(values, (DesktopGameAnalytics::RemoteValues{{"INTER_ADS", "90"}, {"FORCE_ADS", "30"}}));
    EXPECT_TRUE(log.Contains("AFK_ADS"));
    // Reading configuration values needs no database, hence the null pointer.
    DesktopGameAnalytics analytics(nullptr, values);
    EXPECT_EQ(analytics.GetRemoteConfigsValueAsString("INTER_ADS", "120"), "90");
    // A name that the file does not have gives the caller's default.
    EXPECT_EQ(analytics.GetRemoteConfigsValueAsString("START_ADS_LV", "3"), "3");
  }
  // A folder under the expected name: the path exists but can't be read as a file.
  fs::create_directories(dir / "folder.json");
  dir.Write("long.json", "{\"INTER_ADS\": \"" + std::string(100000, '9') + "\"}");
  for (const char* file : {"bad.json", "missing.json", "folder.json", "long.json"}) {
    LogCapture log;
    EXPECT_TRUE(DesktopGameAnalytics::ReadRemoteConfig((dir / file).string()).empty()) << file;
    // Each bad input costs exactly one warning and gives an empty set, so the callers' defaults
    // apply.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << file;
  }
}

TEST(DesktopGameAnalytics, EventsAndSessionsLandInAnalyticsDb) {
  TempDir dir;
  const std::string file = (dir / AnalyticsDatabase::kFileName).string();
  {
    auto db = std::shared_ptr<AnalyticsDatabase>(AnalyticsDatabase::Open(file));
    DesktopGameAnalytics analytics(db, {});
    analytics.Initialize();
    // A second call must not open another session; the count read back below is 1.
    analytics.Initialize();
    // Text that would break SQL built by hand is only ever a bound value.
    analytics.NewAdEvent(GameAnalyticsSdk::AdAction::Show, GameAnalyticsSdk::AdType::RewardedVideo, "applovin",
                         "x'); DROP TABLE ad_events; --");
  }
  // The block above has let go of its database and analytics objects, so these rows are read back
  // from the file and not from memory still in use.
  auto reopened = AnalyticsDatabase::Open(file);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->SessionCount(), 1);
  const auto rows = reopened->AdEvents();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].placement, "x'); DROP TABLE ad_events; --");
  EXPECT_EQ(rows[0].adType, "RewardedVideo");
}

TEST(ServiceSettings, ComeFromTheDataDirectoryAndTheEnvironmentAndSecretsStayOutOfTheLog) {
  TempDir dir;
  // Covers the ways a value can arrive: a string, a number written as a string (velkAppId becomes
  // 9001), a wrong type (12, skipped) and a name that the environment also sets.
  dir.Write(ServiceSettings::kFileName, R"({"adSdkKey": "file-key-0123", "rewardedAppId": "file-rewarded",
      "interstitialAdsAppId": 12, "velkAppId": "9001", "velkAppSecret": "file-secret-0123"})");
  ::setenv("ZORVALUNE_AD_UNIT_REWARDED", "env-rewarded", 1);
  ::setenv("ZORVALUNE_VELK_APP_KEY", "env-key-0123", 1);
  LogCapture log;
  // The variables are set around this call only; left in place, the env-rewarded id would also
  // turn up in the later loads that expect an empty one.
  const ServiceSettings s = ServiceSettings::Load(dir.path());
  ::unsetenv("ZORVALUNE_AD_UNIT_REWARDED");
  ::unsetenv("ZORVALUNE_VELK_APP_KEY");
  EXPECT_EQ(s.adSdkKey, "file-key-0123");
  EXPECT_EQ(s.rewardedAppId, "env-rewarded") << "the environment wins";
  EXPECT_EQ(s.interstitialAdsAppId, "") << "not a string: skipped";
  EXPECT_EQ(s.velkAppId, 9001);
  EXPECT_EQ(s.velkAppKey, "env-key-0123");
  EXPECT_EQ(s.velkAppSecret, "file-secret-0123");
  // The single warning is for the skipped number.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  // The keys and the secret all end in 0123, whether from the file or the environment, so one
  // search finds a leak of any of them.
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("0123"), std::string::npos) << line.text;

  // Unreadable files and values far too long for what they name are skipped, with one line each.
  TempDir odd;
  // A folder takes the place of the settings file.
  fs::create_directories(odd / ServiceSettings::kFileName);
  LogCapture oddLog;
  EXPECT_EQ(ServiceSettings::Load(odd.path()).adSdkKey, "");
  EXPECT_EQ(oddLog.Count(LogLevel::Warning), 1u);
  TempDir huge;
  huge.Write(ServiceSettings::kFileName,
             "{\"rewardedAppId\": \"" + std::string(100000, 'r') + "\", \"bannerAppid\": \"banner\"}");
  LogCapture hugeLog;
  const ServiceSettings capped = ServiceSettings::Load(huge.path());
  // Only the overlong value is dropped; the banner id next to it in the same file is still read.
  EXPECT_EQ(capped.rewardedAppId, "");
  EXPECT_EQ(capped.bannerAppid, "banner");
  EXPECT_EQ(hugeLog.Count(LogLevel::Warning), 1u);

  // Without a directory the load still returns settings, with empty strings and an id of 0.
  const ServiceSettings none = ServiceSettings::Load((dir / "nowhere").string());
  EXPECT_EQ(none.adSdkKey, "") << "no built-in key";
  EXPECT_EQ(none.velkAppSecret, "");
  EXPECT_EQ(none.velkAppId, 0);
}
