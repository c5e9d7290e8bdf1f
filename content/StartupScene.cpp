#include "content/StartupScene.h"

#include "engine/core/GameObject.h"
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

// "CountDown" carries the manager; its child "CountDown" is the panel, with the
// fill ring "Filled" first and "Image" second, whose second child is the text.
void BuildCountDown() {
  GameObject* holder = GameObject::Create("CountDown");
  GameObject* panel = GameObject::Create("CountDown", holder->transform());
  GameObject::Create("Filled", panel->transform());
  GameObject* image = GameObject::Create("Image", panel->transform());
  GameObject::Create("Clock", image->transform());
  GameObject::Create("CountDown", image->transform());
  panel->AddComponent<CountDownPanel>();
  holder->AddComponent<CountDownManger>();
}

}  // namespace

void BuildStartupScene() {
  const ServiceSettings& settings = ServiceSettings::Current();
  AddConfigured<VelkGAManager>(GameObject::Create("VelkGAManager"), [&](VelkGAManager& v) {
    v.appId = settings.velkAppId;
    v.appKey = settings.velkAppKey;
    v.appSecret = settings.velkAppSecret;
  });
  GameObject::Create("ThreadedCallbackManager")->AddComponent<ThreadedCallbackManager>();
  BuildCountDown();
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
