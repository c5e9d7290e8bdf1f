// Interface behaviour without GL: taps, buttons, fills and rectangles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace zv {
namespace {

// A 540 x 960 screen with an overlay canvas made for 1080 x 1920 (half a pixel per unit).
class UiTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each one starts with its own runtime and scene.
  Runtime runtime;
  Canvas* canvas = nullptr;

  void SetUp() override {
    Screen::SetSize(540, 960);
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }
  // A rectangle of `size` units centred `at` units from the canvas centre.
  GameObject* Box(const char* name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent : canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    go->AddComponent<Image>();
    return go;
  }
  Button* ButtonAt(const char* name, Vector2 at, Vector2 size, int* clicks) {
    auto* b = Box(name, at, size)->AddComponent<Button>();
    // The counter belongs to the test and is reached through a pointer, so it has to outlive every
    // tap on this button.
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // Screen pixels of a canvas point.
  static Vector2 Px(Vector2 units) { return Vector2(270, 480) + units * 0.5f; }
  // Plays one whole tap. Press, two held frames, release and one frame of waiting make the five
  // frames run below, so clicks are already counted when this returns.
  void Tap(Vector2 units) {
    TouchScript script;
    script.Press(Px(units)).Hold(2).Release().Wait(1);
    // std::ref makes the input read this very script and not a copy. The script is a local, so it
    // is taken away again before it goes out of scope.
    Input::Current().SetScript(std::ref(script));
    runtime.RunFrames(5);
    Input::Current().SetScript(nullptr);
  }
};

TEST_F(UiTest, TapReachesTheTopmostOfOverlappingButtons) {
  int below = 0, above = 0;
  ButtonAt("Below", {0, 0}, {400, 200}, &below);
  ButtonAt("Above", {100, 0}, {400, 200}, &above);  // a later sibling is drawn over the first
  // Below covers x from -200 to 200 and Above from -100 to 300, so 100 lies in both and -150 only
  // in the first.
  Tap({100, 0});                                    // where both overlap
  Tap({-150, 0});                                   // only the lower one
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
}

TEST_F(UiTest, DisabledButtonOnTopShieldsTheOneBelow) {
  int below = 0, above = 0;
  ButtonAt("Below", {0, 0}, {400, 200}, &below);
  Button* top = ButtonAt("Above", {0, 0}, {400, 200}, &above);
  // The button stops reacting but its image still catches the tap, so nothing is passed on to the
  // button below.
  top->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(above, 0);
  EXPECT_EQ(below, 0);
  top->SetInteractable(true);
  Tap({0, 0});
  EXPECT_EQ(above, 1);
}

TEST_F(UiTest, ElementsThatIgnoreTapsLetThemThrough) {
  int clicks = 0;
  ButtonAt("Button", {0, 0}, {400, 200}, &clicks);
  // Made after the button and larger than it, so it lies over the whole of it.
  GameObject* glass = Box("Glass", {0, 0}, {800, 800});
  glass->GetComponent<Image>()->raycastTarget = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  glass->GetComponent<Image>()->raycastTarget = true;  // now it is a panel in the way
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ReleasingAwayFromTheButtonDoesNotClick) {
  int clicks = 0;
  Button* b = ButtonAt("Button", {0, 0}, {200, 200}, &clicks);
  TouchScript script;
  // The button reaches 100 units from the centre, so the release at 600 is far outside it.
  script.Press(Px({0, 0})).Hold(1).DragTo(Px({600, 600}), 3).Release().Wait(1);
  Input::Current().SetScript(std::ref(script));
  // Covers the press and the held frame, so the checks see the button down before the drag begins.
  runtime.RunFrames(2);
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(b->GetComponent<Image>()->tint(), b->pressedColor);  // the pressed look
  // Three frames of dragging, the release and the wait take five frames; the sixth is spare.
  runtime.RunFrames(6);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->isPressed());
}

TEST_F(UiTest, PointerOverInterfaceFollowsThePointer) {
  Box("Panel", {0, 0}, {200, 200});
  TouchScript script;
  script.Press(Px({0, 0})).Release().Wait(1).Press(Px({300, 300})).Release();
  Input::Current().SetScript(std::ref(script));
  runtime.RunFrame(1 / 60.f);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  // With the first frame these make four, which is the second press. It lands 300 units out,
  // beyond the panel's edge at 100.
  runtime.RunFrames(3);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UiTest, InactiveBranchesCatchNothing) {
  int clicks = 0;
  Button* b = ButtonAt("Button", {0, 0}, {200, 200}, &clicks);
  b->gameObject()->SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  // Asks the event system directly as well: with its only element inactive, the canvas offers
  // nothing to hit.
  EXPECT_EQ(EventSystem::Current().Raycast(Px({0, 0})), nullptr);
}

TEST_F(UiTest, GroupsSwitchOffTheirButtonsOrLetTapsThrough) {
  int below = 0, inside = 0;
  ButtonAt("Below", {0, 0}, {400, 400}, &below);
  // The popup lies inside the lower button and has an image of its own, so it stops taps at the
  // centre unless its group lets them through.
  GameObject* popup = Box("Popup", {0, 0}, {300, 300});
  auto* group = popup->AddComponent<CanvasGroup>();
  auto* b = GameObject::Create("Ok", popup->transform())->AddComponent<RectTransform>();
  b->SetSizeDelta({100, 100});
  b->gameObject()->AddComponent<Image>();
  b->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++inside; });
  group->interactable = false;  // fading in: visible, taps stop, nothing clicks
  Tap({0, 0});
  // The sum checks two things at once: the inner button does not react, and the tap does not fall
  // through to the lower one.
  EXPECT_EQ(inside + below, 0);
  group->interactable = true;
  Tap({0, 0});
  EXPECT_EQ(inside, 1);
  // Applies to the popup's own image and to the button inside it; if either still caught the tap,
  // the lower button would not click.
  group->blocksRaycasts = false;  // fading out: taps reach what lies below
  Tap({0, 0});
  EXPECT_EQ(below, 1);
  EXPECT_EQ(inside, 1);
}

// Area of the triangles an image writes, in canvas units squared.
float FilledArea(Image& img) {
  UiDrawData d;
  img.Populate(d, Matrix4(1.f), 1.f);
  float area = 0;
  // Written as i + 2 < size, not i < size - 2, because the size is unsigned and an image that
  // shows nothing may leave the list empty.
  for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
    const Vector3 a = d.vertices[d.indices[i]].position, b = d.vertices[d.indices[i + 1]].position,
                  c = d.vertices[d.indices[i + 2]].position;
    // Half the length of the cross product is the area of a triangle. The absolute value makes the
    // winding irrelevant, and overlapping triangles would count twice and fail the check.
    area += std::abs(glm::cross(b - a, c - a).z) * 0.5f;
  }
  return area;
}

TEST_F(UiTest, FillAmountSetsTheShownShare) {
  Image* img = Box("Fill", {0, 0}, {200, 100})->GetComponent<Image>();
  img->type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
  };
  for (const Case& c : {Case{Image::FillMethod::Horizontal, 0, 0.25f}, Case{Image::FillMethod::Horizontal, 1, 0.6f},
                        Case{Image::FillMethod::Vertical, 0, 0.5f}, Case{Image::FillMethod::Radial360, 2, 0.125f},
                        Case{Image::FillMethod::Radial360, 2, 0.375f}, Case{Image::FillMethod::Radial360, 0, 0.75f},
                        Case{Image::FillMethod::Radial360, 1, 0.0f}, Case{Image::FillMethod::Radial360, 3, 1.0f}}) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->SetFillAmount(c.amount);
    const float full = 200 * 100;  // radial fills turn by angle: eighths of a turn are eighths of the area
    // Lines from the centre to the corners and edge middles cut the 200 x 100 rectangle into eight
    // triangles of 100 * 50 / 2 = 2500. A fill of 0.125 shows one of them, and 0.375 shows three,
    // or 7500.
    EXPECT_NEAR(FilledArea(*img), full * c.amount, 1.f) << int(c.method) << " origin " << c.origin << " " << c.amount;
  }
}

TEST_F(UiTest, HorizontalFillFromTheRightKeepsTheRightEdge) {
  Image* img = Box("Fill", {0, 0}, {200, 100})->GetComponent<Image>();
  img->type = Image::Type::Filled;
  img->fillOrigin = 1;
  img->SetFillAmount(0.25f);
  UiDrawData d;
  // With an identity matrix the vertices stay in the rectangle's own units, from -100 to 100
  // across.
  img->Populate(d, Matrix4(1.f), 1.f);
  float minX = 1e9f, maxX = -1e9f, minU = 1e9f;
  for (const UiVertex& v : d.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minU = std::min(minU, v.uv.x);
  }
  EXPECT_FLOAT_EQ(maxX, 100);
  // A quarter of 200 units is 50, so the shown part runs from 50 to 100.
  EXPECT_FLOAT_EQ(minX, 50);
  EXPECT_FLOAT_EQ(minU, 0.75f);  // the texture is cut, not squeezed
  // Amounts above one are clamped, so 1.7 reads back as 1.
  img->SetFillAmount(1.7f);
  EXPECT_EQ(img->fillAmount(), 1.f);
}

TEST_F(UiTest, StretchedRectanglesFollowTheScreenAndKeepTheirOffsets) {
  GameObject* bar = GameObject::Create("Bar", canvas->transform());
  auto* rt = bar->AddComponent<RectTransform>();
  rt->SetAnchors({0, 1}, {1, 1});  // along the top edge
  rt->SetPivot({0.5f, 1});
  // With the anchors spread over the full width, the size is a difference from it: 1080 - 40 =
  // 1040 units, which leaves 20 on each side.
  rt->SetSizeDelta({-40, 120});
  rt->SetAnchoredPosition({0, -20});
  Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[1].x, 10, 1e-3f);   // 20 units in from the left: 10 pixels
  EXPECT_NEAR(c[1].y, 950, 1e-3f);  // 20 units down from the top
  Screen::SetSize(1080, 1920);
  runtime.RunFrame(1 / 60.f);
  canvas->UpdateLayout();
  rt->GetWorldCorners(c);
  // At 1080 x 1920 a unit is one pixel, so the same 20 units are now 20 pixels. Corner 2 is the
  // top right one, corner 1 above the top left.
  EXPECT_NEAR(c[2].x, 1080 - 20, 1e-2f);
  EXPECT_NEAR(c[2].y, 1920 - 20, 1e-2f);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -20));
}

TEST_F(UiTest, ScreenPointsConvertToLocalPointsOfARectangle) {
  GameObject* box = Box("Box", {200, -100}, {300, 300});
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box->GetComponent<RectTransform>(),
                                                                       Px({250, -50}), nullptr, local));
  // The result is in canvas units from the middle of the box: 250 - 200 = 50 and -50 + 100 = 50,
  // although the two points are just 25 pixels apart on each axis.
  EXPECT_NEAR(local.x, 50, 1e-3f);
  EXPECT_NEAR(local.y, 50, 1e-3f);
  EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-6f);
}

TEST_F(UiTest, CameraCanvasTapsGoThroughItsCamera) {
  GameObject* camGo = GameObject::Create("UI Camera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 10;
  // Moved away from the origin, so the taps come out right only if the camera's own position is
  // taken into account.
  camGo->transform()->SetPosition({0, 50, 0});
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  int clicks = 0;
  ButtonAt("Button", {-300, 400}, {200, 200}, &clicks);
  canvas->UpdateLayout();
  Tap({-300, 400});
  // The mirrored point has no button, so the click count must stay at one.
  Tap({300, 400});
  EXPECT_EQ(clicks, 1);
  // An icon's screen point through the camera, and back to the canvas' own space.
  GameObject* icon = Box("Icon", {120, -240}, {50, 50});
  canvas->UpdateLayout();
  const Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, icon->transform()->position());
  // 120 units at half a pixel each are 60 pixels to the right of the screen's middle at 270.
  EXPECT_NEAR(screen.x, 270 + 60, 0.05f);
  Vector2 local;
  // The way back has to give the icon's anchored position again. The 0.1 unit allowed below is the
  // same 0.05 pixel as above.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas->rectTransform(), screen, cam, local));
  EXPECT_NEAR(local.x, 120, 0.1f);
  EXPECT_NEAR(local.y, -240, 0.1f);
}

}  // namespace
}  // namespace zv
