// Text and interface widgets on a screen canvas made for 1080 x 1920: a
// nine-sliced panel, a title with an outline, an enabled and a disabled
// button, a bar filled to 60 %, a radial timer at 30 %, and a picture of a
// render target that a second camera fills with a turning box.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "examples/ExampleRunner.h"

using namespace zv;

namespace {

// A child rectangle of `parent`, `size` canvas units, its centre at `at` from
// the parent's centre.
GameObject* Rect(const char* name, Transform* parent, Vector2 at, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return go;
}

Image* Panel(const char* name, Transform* parent, Vector2 at, Vector2 size, Color color) {
  auto* img = Rect(name, parent, at, size)->AddComponent<Image>();
  img->SetSprite(UiSprites::RoundedRect(28));
  img->type = Image::Type::Sliced;
  img->SetColor(color);
  return img;
}

Text* Label(Transform* parent, const char* text, float size, Color color, float outline = 0.f) {
  GameObject* go = GameObject::Create("Label", parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetFontStyle(Text::FontStyle::Bold);
  t->SetColor(color);
  t->outlineWidth = outline;
  return t;
}

// Turns the box in the picture.
class Spin : public Component {
 public:
  void Update() override { transform()->Rotate({0, 90.f * 1.f / 60.f, 0}); }
};

void Build() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();

  // A second camera films a box into a render target.
  auto target = RenderTexture::GetTemporary(256, 256);
  GameObject* studio = GameObject::Create("Studio");
  studio->transform()->SetPosition({100, 0, 0});
  GameObject* box = Primitives::Create(PrimitiveType::Box, "Box", studio->transform(),
                                       Material::Create(ShaderKind::Lit, {0.95f, 0.55f, 0.2f, 1}));
  box->transform()->SetLocalEulerAngles({20, 30, 0});
  box->AddComponent<Spin>();
  GameObject* filmCam = GameObject::Create("Film Camera", studio->transform());
  filmCam->transform()->SetLocalPosition({0, 0, -3});
  auto* film = filmCam->AddComponent<Camera>();
  film->clearFlags = CameraClearFlags::SolidColor;
  film->backgroundColor = {0.15f, 0.2f, 0.35f, 1};
  film->SetTargetTexture(target);

  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<Canvas>();
  Transform* canvas = canvasGo->transform();

  Panel("Panel", canvas, {0, 0}, {900, 1500}, {1, 1, 1, 0.85f});
  Label(Rect("Title", canvas, {0, 620}, {860, 140})->transform(), "ZORVALUNE", 110, {1, 0.82f, 0.2f, 1}, 0.22f);

  Image* sell = Panel("Sell", canvas, {-210, 380}, {360, 150}, {0.3f, 0.78f, 0.35f, 1});
  sell->gameObject()->AddComponent<Button>();
  Label(sell->transform(), "SELL", 64, {1, 1, 1, 1}, 0.2f);
  Image* locked = Panel("Locked", canvas, {210, 380}, {360, 150}, {0.3f, 0.78f, 0.35f, 1});
  locked->gameObject()->AddComponent<Button>()->SetInteractable(false);
  Label(locked->transform(), "LOCKED", 56, {1, 1, 1, 1}, 0.2f);

  // A depth bar: a dark track with a filled sprite over it.
  Panel("Track", canvas, {0, 150}, {760, 70}, {0.2f, 0.22f, 0.3f, 1});
  auto* bar = Rect("Bar", canvas, {0, 150}, {760, 70})->AddComponent<Image>();
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.6f);
  bar->SetColor({0.25f, 0.6f, 1, 1});

  // A radial timer, filled clockwise from the top.
  auto* timerBack = Rect("TimerBack", canvas, {-200, -200}, {300, 300})->AddComponent<Image>();
  timerBack->SetSprite(UiSprites::Circle(256));
  timerBack->SetColor({0.2f, 0.22f, 0.3f, 1});
  auto* timer = Rect("Timer", canvas, {-200, -200}, {300, 300})->AddComponent<Image>();
  timer->SetSprite(UiSprites::Circle(256));
  timer->type = Image::Type::Filled;
  timer->fillMethod = Image::FillMethod::Radial360;
  timer->fillOrigin = 2;
  timer->SetFillAmount(0.3f);
  timer->SetColor({1, 0.35f, 0.45f, 1});

  auto* picture = Rect("Picture", canvas, {200, -200}, {300, 300})->AddComponent<RawImage>();
  picture->SetTexture(target);

  Label(Rect("Coins", canvas, {0, -500}, {800, 120})->transform(), "12.5k coins", 80, {0.2f, 0.2f, 0.25f, 1});
}

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "ui";
  ex.build = Build;
  ex.frames = 20;
  // The canvas is 540 x 960 pixels for 1080 x 1920 units: half a unit a pixel.
  auto at = [](float x, float y) { return Vector2(270 + x * 0.5f, 480 + y * 0.5f); };
  ex.checks = {
      {at(-300, 150), "the bar is blue inside its 60 % fill", examples::Near({0.25f, 0.6f, 1, 1}, 0.03f)},
      {at(300, 150), "the bar shows its dark track past the fill", examples::Near({0.2f, 0.22f, 0.3f, 1}, 0.03f)},
      {at(-150, -130), "the radial timer is filled just right of its top", examples::Near({1, 0.35f, 0.45f, 1}, 0.03f)},
      {at(-250, -130), "the radial timer is empty left of its top", examples::Near({0.2f, 0.22f, 0.3f, 1}, 0.03f)},
      {at(-300, 380), "the enabled button is green", examples::Near({0.3f, 0.78f, 0.35f, 1}, 0.04f)},
      {at(120, 380), "the disabled button is greyed", [](const Color& c) { return c.g < 0.7f && c.g > 0.4f; }},
      {at(80, -80), "the picture shows the filming camera's background",
       examples::Near({0.15f, 0.2f, 0.35f, 1}, 0.03f)},
      {at(200, -200), "the picture shows the orange box in the middle", examples::Mostly(0)},
  };
  return examples::RunExample(argc, argv, ex);
}
