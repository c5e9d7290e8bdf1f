// Ad buttons follow the readiness of a rewarded advertisement; the banner strip
// and the countdown panel's widgets.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AdsRig.h"
#include "game/services/Banner.h"
#include "game/services/RewardReady.h"
#include "game/services/RewardedAdsButtonSelfCheck.h"

using namespace zv;
using namespace zv::test;

// Readiness is sampled, not pushed: the check falls on frame 91 and the next one on frame 182. A
// change made just after a check therefore stays invisible for 90 more frames.
TEST(RewardReady, KeepsItsButtonOffFor90FramesThenFollowsReadinessEvery91) {
  AdsRig rig;
  rig.BringUpAds();  // a rewarded advertisement is ready from the start
  GameObject* go = GameObject::Create("WorkerAdButton");
  auto* button = go->AddComponent<Button>();
  go->AddComponent<RewardReady>();
  rig.Frames(90);
  EXPECT_FALSE(button->interactable()) << "90 frames after the start";
  rig.Frames(1);
  EXPECT_TRUE(button->interactable()) << "the 91st frame checks";
  // Switched off right after the check on frame 91, so frames 92 to 181 keep the old state and
  // frame 182 turns the button off.
  rig.sdk->SetReady(Format::Rewarded, false);
  rig.Frames(90);
  EXPECT_TRUE(button->interactable());
  rig.Frames(1);
  EXPECT_FALSE(button->interactable());
}

TEST(RewardedAdsButtonSelfCheck, ChecksAtStartAndEveryTwoSeconds) {
  AdsRig rig;
  rig.BringUpAds();
  GameObject* go = GameObject::Create("PetAdButton");
  auto* button = go->AddComponent<Button>();
  go->AddComponent<RewardedAdsButtonSelfCheck>();
  // One frame is enough here, unlike RewardReady with its 90 frames of delay.
  rig.Frames(1);
  EXPECT_TRUE(button->interactable()) << "checked at once";
  rig.sdk->SetReady(Format::Rewarded, false);
  // The two steps bracket the next check: 1.9 s is still before the two-second mark, and 0.2 s
  // more makes 2.1 s.
  rig.RunUntil(rig.rt.clock().time + 1.9);
  EXPECT_TRUE(button->interactable());
  rig.RunUntil(rig.rt.clock().time + 0.2);
  EXPECT_FALSE(button->interactable());
}

TEST(RewardedAdsButtonSelfCheck, WithoutAButtonItSaysSoEveryFrame) {
  AdsRig rig;
  GameObject::Create("Nothing")->AddComponent<RewardedAdsButtonSelfCheck>();
  // Capturing starts after the component was added, so the three warnings come from the three
  // frames, one for each.
  LogCapture log;
  rig.Frames(3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  EXPECT_TRUE(log.Contains("_adButton not detected."));
}

TEST(Banner, TheStripIsSizedByTheScreenWidth) {
  AdsRig rig;
  // The width has to be set before the banner's first frame, which derives the strip from it.
  Screen::SetSize(1080, 1920);
  GameObject* canvas = GameObject::Create("BannerCanvas");
  canvas->AddComponent<Canvas>();
  GameObject* strip = GameObject::Create("Banner", canvas->transform());
  auto* rect = strip->AddComponent<RectTransform>();
  strip->AddComponent<Banner>();
  rig.Frames(1);
  // The height drops the fraction before the margin goes on: 168.75 becomes 168, and 168 + 25 =
  // 193. The width is 1080 + 640 = 1720.
  EXPECT_EQ(rect->sizeDelta(), Vector2(1080 + 640, 168 + 25));  // 1080 / 6.4 = 168.75
  EXPECT_EQ(canvas->scene(), rig.rt.scenes().keptAcrossLoads());
}

TEST(CountDownPanel, WritesItsSecondsAndFillIntoItsWidgets) {
  AdsRig rig;
  GameObject* panel = GameObject::Create("Panel");
  auto* ring = GameObject::Create("Filled", panel->transform())->AddComponent<Image>();
  GameObject* face = GameObject::Create("Image", panel->transform());
  // A second Text stands ahead of CountDown under the same parent, so taking the first Text found
  // would write the seconds into the wrong label.
  GameObject::Create("Label", face->transform())->AddComponent<Text>();
  auto* seconds = GameObject::Create("CountDown", face->transform())->AddComponent<Text>();
  auto* view = panel->AddComponent<CountDownPanel>();
  // No frame runs between adding the panel and writing to it, so its widgets must be found by the
  // time of the first write.
  view->SetSecondsText("4");
  // 1.7 lies beyond a full ring and has to arrive as exactly 1.
  view->SetFill(1.7f);
  EXPECT_EQ(seconds->text(), "4");
  EXPECT_EQ(ring->fillAmount(), 1.f);
}
