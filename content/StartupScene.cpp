#include "content/StartupScene.h"

#include "content/DebugPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "game/services/Banner.h"
#include "game/services/CountDownManger.h"
#include "game/services/CountDownPanel.h"
#include "game/services/GameInit.h"
#include "game/services/MAXAdsManager.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ThreadedCallbackManager.h"
#include "game/services/VelkGAManager.h"

namespace zv::content {
namespace {

// Components whose Awake reads authored values are added to an inactive object,
// given their values, and woken by activating it.
template <class T, class Setup>
T* AddConfigured(GameObject* go, Setup setup) {
  go->SetActive(false);
  T* c = go->AddComponent<T>();
  setup(*c);
  go->SetActive(true);
  return c;
}

// A disc of `diameter` canvas units centred in `parent`.
Image* Disc(const char* name, Transform* parent, float diameter, Color color) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta({diameter, diameter});
  rt->SetAnchoredPosition({0, 0});
  auto* img = go->AddComponent<Image>();
  img->SetSprite(UiSprites::Circle(256));
  img->SetColor(color);
  img->raycastTarget = false;  // the panel only informs; taps go through to the game
  return img;
}

Text* Caption(const char* name, Transform* parent, Vector2 at, float size, const char* text) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta({200, size * 1.2f});
  rt->SetAnchoredPosition(at);
  auto* t = go->AddComponent<Text>();
  t->SetFontSize(size);
  t->SetFontStyle(Text::FontStyle::Bold);
  t->SetText(text);
  t->raycastTarget = false;
  return t;
}

// "CountDown" carries the manager and a canvas; its child "CountDown" is the
// panel (top centre, under the HUD's coin line): the ring "Filled" first and
// "Image" second, whose second child is the seconds text.
void BuildCountDown() {
  GameObject* holder = GameObject::Create("CountDown");
  holder->AddComponent<Canvas>()->SetSortingOrder(500);
  Image* back = Disc("CountDown", holder->transform(), 230, {0.08f, 0.08f, 0.12f, 0.7f});
  auto* panelRect = back->GetComponent<RectTransform>();
  panelRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  panelRect->SetAnchoredPosition({0, -330});
  Transform* panel = back->transform();
  Image* ring = Disc("Filled", panel, 210, {1, 0.8f, 0.2f, 1});
  ring->type = Image::Type::Filled;
  ring->fillMethod = Image::FillMethod::Radial360;
  ring->fillOrigin = 2;  // from the top, clockwise
  ring->SetFillAmount(0);
  Image* face = Disc("Image", panel, 160, {0.12f, 0.12f, 0.18f, 1});
  Caption("Label", face->transform(), {0, 45}, 26, "AD");
  Caption("CountDown", face->transform(), {0, -10}, 76, "");
  panel->gameObject()->AddComponent<CountDownPanel>();
  holder->AddComponent<CountDownManger>();
}

// The strip kept free for the banner, along the bottom edge.
void BuildBannerStrip() {
  GameObject* canvas = GameObject::Create("BannerCanvas");
  canvas->AddComponent<Canvas>()->SetSortingOrder(400);
  GameObject* strip = GameObject::Create("Banner", canvas->transform());
  auto* rt = strip->AddComponent<RectTransform>();
  rt->SetAnchors({0.5f, 0}, {0.5f, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetAnchoredPosition({0, 0});
  strip->AddComponent<Banner>();
}

}  // namespace

void BuildStartupScene() {
  const ServiceSettings& settings = ServiceSettings::Current();
  // First: the ads manager reports its pacing values to the panel when it starts.
  BuildDebugPanel();
  AddConfigured<VelkGAManager>(GameObject::Create("VelkGAManager"), [&](VelkGAManager& v) {
    v.appId = settings.velkAppId;
    v.appKey = settings.velkAppKey;
    v.appSecret = settings.velkAppSecret;
  });
  GameObject::Create("ThreadedCallbackManager")->AddComponent<ThreadedCallbackManager>();
  BuildCountDown();
  BuildBannerStrip();
  // The debug panel tells the provider by this object's name.
  AddConfigured<MAXAdsManager>(GameObject::Create("MAXAdsManager"), [&](MAXAdsManager& m) {
    m.SDK_KEY_STR = settings.adSdkKey;
    m.openScreenAppId = settings.openScreenAppId;
    m.interstitialAdsAppId = settings.interstitialAdsAppId;
    m.bannerAppid = settings.bannerAppid;
    m.rewardedAppId = settings.rewardedAppId;
    if (!settings.reachabilityUrl.empty()) m.reachabilityUrl = settings.reachabilityUrl;
  });
  GameObject::Create("GameInit")->AddComponent<GameInit>();
}

}  // namespace zv::content
