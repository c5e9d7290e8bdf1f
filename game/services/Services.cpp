/*
 * Keeps one shared pointer for each kind of service in a single function-local holder; callers get
 * raw, non-owning pointers, which should not be kept past a replacement or Clear.
 */
#include "game/services/Services.h"

#include "game/services/AdMediationSdk.h"
#include "game/services/GameAnalyticsSdk.h"
#include "game/services/JavaBridge.h"

namespace zv {
namespace {
struct Installed {
  std::shared_ptr<AdMediationSdk> ads;
  std::shared_ptr<GameAnalyticsSdk> analytics;
  std::shared_ptr<JavaBridge> java;
};
Installed& S() {
  // Built on the first call, so an Install from another file's static initialiser still finds it
  // ready.
  static Installed s;
  return s;
}
}  // namespace

void Services::Install(std::shared_ptr<AdMediationSdk> sdk) { S().ads = std::move(sdk); }
void Services::Install(std::shared_ptr<GameAnalyticsSdk> sdk) { S().analytics = std::move(sdk); }
void Services::Install(std::shared_ptr<JavaBridge> bridge) { S().java = std::move(bridge); }
void Services::Clear() { S() = {}; }
AdMediationSdk* Services::Ads() { return S().ads.get(); }
GameAnalyticsSdk* Services::Analytics() { return S().analytics.get(); }
JavaBridge* Services::Java() { return S().java.get(); }

}  // namespace zv
