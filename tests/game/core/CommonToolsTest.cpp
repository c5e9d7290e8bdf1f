// Time stamps, number remapping, container clearing and delayed actions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/CommonTools.h"
#include "game/core/DelayProcessor.h"
#include "game/core/Tags.h"

using namespace zv;

namespace {
// Runs a test body in a given time zone, restoring the old one afterwards.
struct ZoneScope {
  // The old value is copied before setenv runs, because changing the environment can invalidate
  // the pointer getenv returned.
  explicit ZoneScope(const char* tz) {
    if (const char* old = std::getenv("TZ")) saved = old, hadOld = true;
    setenv("TZ", tz, 1);
    // The C library's local time functions keep the zone they last read, so tzset has to follow
    // each change of TZ, here and in the destructor.
    tzset();
  }
  ~ZoneScope() {
    if (hadOld)
      setenv("TZ", saved.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::string saved;
  // Tells a TZ that was not set from one that was, so that the destructor removes the variable
  // instead of leaving it behind with some value.
  bool hadOld = false;
};
}  // namespace

TEST(CommonTools, TimeStampsCountFromTheLocalEpochMoment) {
  // The zones cover no offset, one east of UTC, one west of it and one with a half-hour part.
  for (const char* tz : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata"}) {
    ZoneScope zone(tz);
    EXPECT_EQ(CommonTools::ConvertTimeStamp(CommonTools::DefaultDateTime()), 0) << tz;
    EXPECT_EQ(CommonTools::DefaultTimeStamp(), 0) << tz;
    const DateTime t{2026, 12, 23, 10, 30, 15, 900};
    // The round trip loses the 900 milliseconds, since a stamp counts whole seconds.
    EXPECT_EQ(CommonTools::ConvertDateTime(CommonTools::ConvertTimeStamp(t)), (DateTime{2026, 12, 23, 10, 30, 15, 0}))
        << tz;
  }
  // This scope is still open when berlin is made below; they end in reverse order, so UTC comes
  // back first and then the zone from before the test.
  ZoneScope utc("UTC");
  const int64_t unixNow = std::time(nullptr);
  // The two clock readings may fall on either side of a second's turn, hence the tolerance of one.
  EXPECT_NEAR(static_cast<double>(CommonTools::ConvertTimeStamp(DateTime::Now())), static_cast<double>(unixNow), 1.0);
  // In Berlin summer time the stamp runs one hour ahead of Unix time.
  ZoneScope berlin("Europe/Berlin");
  // Stamps subtract wall clocks: Berlin's summer clock is two hours ahead of UTC, its clock at the
  // epoch one hour, which leaves 3600 seconds.
  EXPECT_EQ(CommonTools::ConvertTimeStamp(DateTime::FromUnixLocal(1782000000)), 1782000000 + 3600);
}

TEST(CommonTools, IsSameDayIgnoresTheTimeOfDay) {
  // Two minutes apart yet different days, while the next pair is almost 24 hours apart on one day:
  // elapsed time can't decide this.
  EXPECT_FALSE(CommonTools::IsSameDay({2026, 3, 1, 23, 59}, {2026, 3, 2, 0, 1}));
  EXPECT_TRUE(CommonTools::IsSameDay({2026, 3, 1, 0, 0}, {2026, 3, 1, 23, 59}));
}

TEST(CommonTools, ClampTestsTheUpperBoundFirst) {
  struct Case {
    // With the bounds swapped, as in {5, 10, 0}, 5 is above hi and gives 0; testing the lower
    // bound first would give 10.
    int v, lo, hi, want;
  } cases[] = {{5, 10, 0, 0}, {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}};
  for (const Case& c : cases) EXPECT_EQ(CommonTools::Clamp(c.v, c.lo, c.hi), c.want);
}

TEST(CommonTools, RemapAndLinearRemap) {
  // A quarter of the way from 10 down to 0 is 7.5.
  EXPECT_FLOAT_EQ(CommonTools::LinearRemap(0.25f, 0, 1, 10, 0), 7.5f);
  EXPECT_FLOAT_EQ(CommonTools::LinearRemap(2, 0, 1, 10, 0), 0);
  // From 1 down to 0, the input -1 lies at fraction 2, which is held to 1 and so gives 10.
  EXPECT_FLOAT_EQ(CommonTools::LinearRemap(-1, 1, 0, 0, 10), 10);  // both ranges downwards
  EXPECT_FLOAT_EQ(CommonTools::Remap(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(CommonTools::Remap(-5, 0, 10, 100, 200), 100);
  EXPECT_FLOAT_EQ(CommonTools::Remap(50, 0, 10, 100, 200), 200);
}

TEST(CommonTools, ClearedContainerIsEmptyAtOnceAndChildrenDieAtFrameEnd) {
  Runtime rt;
  GameObject* box = GameObject::Create("box");
  Ref<GameObject> a(GameObject::Create("a", box->transform()));
  GameObject::Create("b", box->transform());
  CommonTools::ClearContainerGo(box->transform());
  EXPECT_EQ(box->transform()->childCount(), 0);
  // Already out of the box and inactive, but alive until the frame ends; the Ref turns false once
  // the object is freed.
  EXPECT_TRUE(a);
  EXPECT_FALSE(a->activeInHierarchy());
  rt.RunFrame(1 / 60.f);
  EXPECT_FALSE(a);
  EXPECT_EQ(CommonTools::FindSceneRoot("_Destory"), nullptr);
}

TEST(CommonTools, QuickDestroyByPathAndMoveUp) {
  Runtime rt;
  GameObject* root = GameObject::Create("root");
  Ref<GameObject> deep(GameObject::Create("deep", GameObject::Create("mid", root->transform())->transform()));
  CommonTools::QuickDestroy(root->transform(), "mid/deep");
  // The path stops resolving at once, before any frame has run.
  EXPECT_EQ(root->transform()->Find("mid/deep"), nullptr);
  CommonTools::QuickDestroy(root->transform(), "no/such");  // nothing there: nothing happens
  rt.RunFrame(1 / 60.f);
  EXPECT_FALSE(deep);
  CommonTools::MoveUp(root->transform(), 2.5f);
  EXPECT_FLOAT_EQ(root->transform()->position().y, 2.5f);
}

TEST(DelayProcessor, OneHostRunsEveryActionOnGameTime) {
  Runtime rt;
  int ran = 0;
  DelayProcessor::DelayProcess(5, [&] { ++ran; });
  DelayProcessor::DelayProcess(5, [&] { ++ran; });
  // An empty action still takes the full wait, and calling it when the wait ends would throw.
  DelayProcessor::DelayProcess(5, nullptr);  // only waits
  int hosts = 0;
  for (GameObject* r : SceneManager::GetActiveScene()->roots()) hosts += r->name() == "_DelayProcessor";
  EXPECT_EQ(hosts, 1);
  Time::SetTimeScale(0);
  // Six seconds would be enough for a five-second delay, so ran staying 0 shows that the wait
  // stands still at time scale 0.
  rt.RunSeconds(6);
  EXPECT_EQ(ran, 0);
  Time::SetTimeScale(1);
  rt.RunSeconds(5.1f);
  EXPECT_EQ(ran, 2);
}

TEST(CommonTools, MainCameraRayHitsWhatThePointerIsOver) {
  Runtime rt;
  Screen::SetSize(540, 960);
  EXPECT_TRUE(CommonTools::MainCamRayHit().empty()) << "no main camera yet";
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag(Tags::MainCamera);
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 0, -10});
  GameObject* near = GameObject::Create("near");
  near->AddComponent<BoxCollider>();
  GameObject* far = GameObject::Create("far");
  far->transform()->SetPosition({0, 0, 5});
  far->AddComponent<BoxCollider>();
  GameObject* aside = GameObject::Create("aside");
  aside->transform()->SetPosition({4, 0, 0});
  aside->AddComponent<BoxCollider>();
  rt.RunFrame(1 / 60.f);

  TouchScript touch;
  touch.Press({270, 480});  // the middle of the screen looks along the camera's axis
  // std::ref makes the input use this very object instead of a copy, so touch has to stay alive
  // while frames run.
  Input::Current().SetScript(std::ref(touch));
  rt.RunFrame(1 / 60.f);
  const auto hits = CommonTools::MainCamRayHit();
  ASSERT_EQ(hits.size(), 2u);
  // Hits come nearest first: the centres of near and far lie 10 and 15 units from the camera.
  EXPECT_EQ(hits[0].gameObject(), near);
  // An object hidden behind another still counts as hit.
  EXPECT_TRUE(CommonTools::MainCamHitTar(far));
  EXPECT_FALSE(CommonTools::MainCamHitTar(aside));
  EXPECT_FALSE(CommonTools::MainCamHitTar(nullptr));
}
