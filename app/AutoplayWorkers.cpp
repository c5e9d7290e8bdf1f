// The bot's dealings with the worker shop: when to walk in and which buttons
// of the hiring menu to press (the rule is written in Autoplay.h).
#include <string>

#include "app/Autoplay.h"
#include "content/ui/MainScreen.h"
#include "content/world/UnlockPads.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/WorkerData.h"
#include "game/sites/UnlockItem.h"
#include "game/sites/UnlockRegion.h"
#include "game/ui/EmpolyMenu.h"
#include "game/ui/MainScene.h"
#include "game/world/Land.h"

namespace zv::app {
namespace {

constexpr int kWorkerShopType = 0;
constexpr int kMonumentType = 2;

float Coins() {
  const Profile* profile = Profile::Instance();
  return profile ? profile->Coin() : 0.f;
}

int HiredCount(const LandData& record) {
  int hired = 0;
  for (const WorkerData& w : record.workerDatas) hired += w.Hired() ? 1 : 0;
  return hired;
}

// The land's first worker as soon as it can be paid for; any other hire or
// upgrade once it costs at most a quarter of the coins.
bool WorthBuying(const WorkerData& worker, int hiredInLand, float coins) {
  const auto price = static_cast<float>(worker.Consume());
  return price <= coins && (hiredInLand == 0 || 4.f * price <= coins);
}

// The worker to switch to building stone, or -1: the last hired one, while the
// land's monument site takes stone, no worker builds yet and another one sells.
int WorkerToBuild(const LandData& record) {
  if (record.unlockRemain[kMonumentType] != 0 || record.monumentRemain == 0) return -1;
  if (HiredCount(record) < 2) return -1;
  int last = -1;
  for (size_t i = 0; i < record.workerDatas.size(); ++i) {
    const WorkerData& w = record.workerDatas[i];
    if (w.IsBuildStone()) return -1;
    if (w.Hired()) last = static_cast<int>(i);
  }
  return last;
}

bool AnythingToDo(const LandData& record) {
  const float coins = Coins();
  const int hired = HiredCount(record);
  for (const WorkerData& w : record.workerDatas)
    if (WorthBuying(w, hired, coins)) return true;
  return WorkerToBuild(record) >= 0;
}

// The doorstep trigger of the land's worker shop, once the shop is open.
const Transform* ShopDoor(const Land& land) {
  const UnlockRegion* pad = UnlockRegion::Find(land, kWorkerShopType);
  const UnlockItem* shop = pad ? pad->unlockItem.get() : nullptr;
  if (!shop || !shop->IsOpen() || !shop->buildingGroup) return nullptr;
  const Transform* door = shop->buildingGroup->Find(content::kEmployTriggerName);
  return door && door->gameObject()->activeInHierarchy() ? door : nullptr;
}

const LandData* FindRecord(const LandProfile& lands, int landIdx) {
  for (const auto& record : lands.data.landDatas)
    if (record && record->landIdx == landIdx) return record.get();
  return nullptr;
}

}  // namespace

const GameObject* Autoplay::EmployMenuButton(const MainScene& screen) {
  const auto* menu = screen.employMenu ? screen.employMenu->GetComponent<EmpolyMenu>() : nullptr;
  const LandProfile* lands = LandProfile::Instance();
  const std::string panel = std::string(content::kEmployMenuPath) + "/Panel/";
  if (menu && lands) {
    if (const LandData* record = FindRecord(*lands, menu->getLandID())) {
      const float coins = Coins();
      const int hired = HiredCount(*record);
      for (size_t i = 0; i < record->workerDatas.size(); ++i) {
        if (!WorthBuying(record->workerDatas[i], hired, coins)) continue;
        const std::string buy = panel + "Button" + std::to_string(i + 1) + "/NormalButton";
        if (const GameObject* button = GameObject::Find(buy); button && button->activeInHierarchy()) return button;
      }
      if (const int builder = WorkerToBuild(*record); builder >= 0) {
        const std::string knob = panel + "WorkerTab" + std::to_string(builder + 1) + "/MonumentGroup/SwitchBackground";
        if (const GameObject* track = GameObject::Find(knob); track && track->activeInHierarchy()) return track;
      }
    }
  }
  return GameObject::Find(panel + "CloseButton");
}

bool Autoplay::GoToWorkerShop(const Land& land, const Vector3& at, Vector2 hole, Vector2& heading) {
  const Transform* door = ShopDoor(land);
  if (!door || !land.landData || !AnythingToDo(*land.landData)) {
    shopDoorNext_ = false;
    return false;
  }
  WalkIntoDoor(*door, at, hole, shopDoorNext_, heading);
  return true;
}

}  // namespace zv::app
