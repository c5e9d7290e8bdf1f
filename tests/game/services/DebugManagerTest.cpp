// The debug panel's figures: the pacing comparison table, the banner history,
// the provider name, the button's visibility by build, and the frame-rate label.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/services/BaseAdsManager.h"
#include "game/services/DebugManager.h"
#include "game/services/FPS.h"

namespace zv {
namespace {

// A manager with every text it fills, on an inactive object until woken.
struct PanelFixture : ::testing::Test {
  // Declared first so that it exists before the constructor creates objects and is destroyed after
  // the destructor's body has run.
  Runtime rt;
  DebugManager* m = nullptr;
  PanelFixture() {
    GameObject* go = GameObject::Create("DebugManager");
    // Kept inactive until the last field is set, so that no start-up code of the manager can run
    // while its texts are still unassigned.
    go->SetActive(false);
    m = go->AddComponent<DebugManager>();
    auto text = [go](const char* name) -> Ref<Text> {
      return GameObject::Create(name, go->transform())->AddComponent<Text>();
    };
    for (Ref<Text>* t : {&m->afkab, &m->fab, &m->interab, &m->afkremote, &m->fremote, &m->interremote, &m->afkdefault,
                         &m->fdefault, &m->interdefault, &m->AdsProvider, &m->Banner_hist})
      *t = text("Text");
    m->button = GameObject::Create("Button", go->transform());
    m->debugPanel = GameObject::Create("Panel", go->transform());
    m->debugPanel->SetActive(false);
    go->SetActive(true);
    // One frame lets the manager start, so the test bodies find it running. Its 1/60 s also counts
    // towards the timers.
    rt.RunFrame(1 / 60.f);
  }
  // The flag is static: left on, it would show the button to later tests whatever the build.
  ~PanelFixture() override { DebugManager::AllowInRelease(false); }
};

TEST(DebugManagerTable, EachRowNamesTheReferenceTheValueMatches) {
  struct Case {
    float v, r, d;
    const char *inUse, *remote, *byDefault;
    float stored;  // what lands in the row's in-use field (-1: left alone)
  };
  // 15 equals the remote figure, so it stands in that column and the other two get a dash. 120.5
  // equals neither, so it goes to the in-use column and is stored.
  const Case cases[] = {
      {15, 15, 30, "-", "15", "-", -1},
      {30, 15, 30, "-", "-", "30", -1},
      {120.5f, 50, 50, "120.5", "-", "-", 120.5f},
      {50, 50, 50, "-", "50", "-", -1},  // remote is asked first
  };
  for (const Case& c : cases) {
    // -1 marks a field that CompareRow did not touch, which happens whenever the value matches one
    // of its references.
    float field = -1;
    const DebugManager::Row row = DebugManager::CompareRow(c.v, c.r, c.d, &field);
    EXPECT_EQ(row.inUse, c.inUse);
    EXPECT_EQ(row.remote, c.remote);
    EXPECT_EQ(row.byDefault, c.byDefault);
    EXPECT_EQ(field, c.stored);
  }
}

TEST_F(PanelFixture, WithTheDefaultPacingTheTableShowsTheValuesInUseOnly) {
  // No ads manager runs in this fixture, so the static pacing values are set by hand; otherwise
  // they would be whatever an earlier test left.
  BaseAdsManager::AFK_ADS = 20;
  BaseAdsManager::FORCE_ADS = 15;
  BaseAdsManager::INTER_ADS = 120;
  m->initData(BaseAdsManager::defaultData);
  m->initRemoteData(BaseAdsManager::remoteData);
  // The table is filled after both reference sets were handed over. 20, 15 and 120 match neither
  // set, so they land in the in-use column and the other six texts show a dash.
  m->updateTimeInfo();
  EXPECT_EQ(m->afkab->text(), "20");
  EXPECT_EQ(m->fab->text(), "15");
  EXPECT_EQ(m->interab->text(), "120");
  for (Ref<Text>* t : {&m->afkremote, &m->fremote, &m->interremote, &m->afkdefault, &m->fdefault, &m->interdefault})
    EXPECT_EQ((*t)->text(), "-");
  EXPECT_EQ(m->InterAB, 120);
}

TEST_F(PanelFixture, TheBannerHistoryKeepsTheLastThreeIntervals) {
  // The fourth interval pushes out 10 and the fifth pushes out 20, which leaves 30, 40 and 50,
  // oldest first.
  for (float seconds : {10.f, 20.f, 30.f, 40.f, 50.f}) {
    m->bannertime = seconds;
    m->setBannerTime();
    EXPECT_EQ(m->bannertime, 0.f);
  }
  EXPECT_EQ(m->timeQueue.size(), 3u);
  rt.RunFrame(1 / 60.f);  // the history is drawn at the next frame
  EXPECT_EQ(m->Banner_hist->text(), "30.0__40.0__50.0__");
  // The separator follows the last entry too, so a single interval also ends in two underscores.
  EXPECT_EQ(DebugManager::BannerHistory({12.5f}), "12.5__");
}

TEST_F(PanelFixture, WithBothAdsManagersTheProviderIsMax) {
  // The provider is told by the name of an object in the scene; a bare object without an ads
  // component is enough. MAX takes precedence when both names are present.
  GameObject::Create("ToponAdsManager");
  m->adProvider();
  EXPECT_EQ(m->AdsProvider->text(), "Topon");
  GameObject::Create("MAXAdsManager");
  m->adProvider();
  EXPECT_EQ(m->AdsProvider->text(), "MAX");
}

TEST_F(PanelFixture, TheButtonShowsInDebugBuildsOrWhenAskedFor) {
  // The expectation follows the build type, so the test holds in debug and release builds alike.
  EXPECT_EQ(m->button->activeSelf(), Debug::isDebugBuild());
  m->onClickDebugPanel();
  EXPECT_EQ(m->debugPanel->activeSelf(), Debug::isDebugBuild()) << "a hidden button opens nothing";
  DebugManager::AllowInRelease(true);
  // Start already ran in the fixture's frame, before the flag was set, so it is called again to
  // decide the visibility anew.
  m->Start();
  EXPECT_TRUE(m->button->activeSelf());
}

TEST_F(PanelFixture, TheInterstitialTimerRunsAndRestartsWhenOneShows) {
  rt.RunFrames(60, 1 / 60.f);
  // The fixture's own frame counts as well: 61 frames of 1/60 s make about 1.017 s, within the
  // tolerance.
  EXPECT_NEAR(m->interTime, 1.0f, 0.05f);
  m->setInterTime();
  EXPECT_EQ(m->interTime, 0.f);
}

TEST(FPSLabel, ShowsTheMeanOfPerFrameRatesOnceAnInterval) {
  Runtime rt;
  GameObject* go = GameObject::Create("FPS");
  auto* fps = go->AddComponent<FPS>();
  fps->fpsText = GameObject::Create("Text", go->transform())->AddComponent<Text>();
  // Half a second, so the label still holds its starting figure of 15.
  rt.RunFrames(30, 1 / 60.f);
  EXPECT_EQ(fps->fpsText->text(), "FPS:15.00") << "the first interval has not ended";
  // Carries on from the 30 frames already run. The cap of 70 ends the loop if the figure does not
  // change, so the check below fails instead of the test hanging.
  int frames = 30;
  while (fps->fps == 15.f && frames++ < 70) rt.RunFrame(1 / 60.f);
  EXPECT_NEAR(fps->fps, 60.f, 0.01f);
  EXPECT_EQ(fps->fpsText->text(), "FPS:60.00");
  // Then half a second at 60 frames a second and half at 30: 45 frames in the
  // second, but the label shows the mean of the per-frame rates, about 50.
  rt.RunFrames(30, 1 / 60.f);
  while (fps->fps > 59.f && frames++ < 200) rt.RunFrame(1 / 30.f);
  // 30 frames at a rate of 60 and 15 at a rate of 30 give (1800 + 450) / 45 = 50. The tolerance
  // allows for the interval ending a frame sooner or later.
  EXPECT_NEAR(fps->fps, 50.f, 0.6f);
  EXPECT_EQ(fps->fpsText->text(), FPS::Label(fps->fps));
}

}  // namespace
}  // namespace zv
