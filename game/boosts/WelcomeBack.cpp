#include "game/boosts/WelcomeBack.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/Profile.h"
#include "game/fx/SoundManager.h"
#include "game/services/BaseAdsManager.h"

namespace zv {
namespace {

void SetPlayerMove(bool enable) {
  GameManager* registry = GameManager::Instance();
  if (Player* player = registry ? registry->Player() : nullptr) player->enableMove = enable;
}

void SetShown(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void ShowAmount(const Ref<GameObject>& go, int amount) {
  if (!go) return;
  if (Text* text = go->GetComponentInChildren<Text>(true)) text->SetText(std::to_string(amount));
}

// base + perMinute x minutes + perHour x hours, held within 32 bits: an absence
// of centuries (a clock far ahead) pays the most a counter can hold, never a
// wrapped, negative amount.
int Amount(int base, int perMinute, int perHour, int64_t minutes, int64_t hours) {
  const double total = static_cast<double>(base) + static_cast<double>(perMinute) * static_cast<double>(minutes) +
                       static_cast<double>(perHour) * static_cast<double>(hours);
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(total, -kMax, kMax));
}

}  // namespace

WelcomeBack::Amounts WelcomeBack::RewardFor(int64_t seconds) const {
  const int64_t minutes = seconds / 60, hours = seconds / 3600;
  return {Amount(baseCoin, CoinPerMinut, CoinPerHour, minutes, hours),
          Amount(baseGemmer, GemmerPerMinut, GemmerPerHour, minutes, hours)};
}

void WelcomeBack::begin() {
  SetPlayerMove(true);
  Profile* profile = Profile::Instance();
  if (!profile) return;
  const int64_t now = Profile::LocalNowSeconds();
  // Measured from the stamp the game started with: a save made since (a
  // component setting itself up) has stamped the record with now already.
  const int64_t last = profile->LastLoginAtStart();
  if (last != 0 && available) {
    // A clock set backwards gives a negative time away, which never qualifies.
    const int64_t away = now - last;
    if (away > MinimumTime) {
      popOut(away);
      return;
    }
  }
  profile->SetLastLogin(now);
}

void WelcomeBack::OnEnable() {
  // Looked at once, as the popup opens.
  const bool ready = BaseAdsManager::RewardedReadyNow();
  SetShown(collect, ready);
  SetShown(loading, !ready);
}

void WelcomeBack::popOut(int64_t seconds) {
  SetPlayerMove(false);
  gameObject()->SetActive(true);
  SoundManager::Play("popup");  // as every popup opens
  ++PlayCounters::Current().popups.welcomeBack;
  if (Profile* profile = Profile::Instance()) profile->SetGotDaily(false);  // freezes the visit stamp
  const Amounts reward = RewardFor(seconds);
  getCoins = reward.coins;
  getGemmer = reward.gems;
  ShowAmount(coins, getCoins);
  ShowAmount(gemmers, getGemmer);
}

void WelcomeBack::coinButton() {
  if (Profile* profile = Profile::Instance()) profile->SetCoin(profile->Coin() + static_cast<float>(getCoins));
  PlayCounters::Current().welcomeBackCoins += getCoins;
  endProcess();
}

void WelcomeBack::gemmerButton() {
  if (Profile* profile = Profile::Instance()) profile->SetGem(profile->Gem() + getGemmer);
  PlayCounters::Current().welcomeBackGems += getGemmer;
  endProcess();
}

void WelcomeBack::bothButton() {
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (!ads) return;
  // Paid only once the advertisement has been watched; until then the popup
  // stays open and the single choices still work.
  ads->ShowRewardAds(BaseAdsManager::RewardType::WelcomeBoth, [self = Ref<WelcomeBack>(this)] {
    if (!self || !self->gameObject()->activeSelf()) return;  // a single choice was taken meanwhile
    if (Profile* profile = Profile::Instance()) {
      profile->SetCoin(profile->Coin() + static_cast<float>(self->getCoins));
      profile->SetGem(profile->Gem() + self->getGemmer);
    }
    PlayCounters::Current().welcomeBackCoins += self->getCoins;
    PlayCounters::Current().welcomeBackGems += self->getGemmer;
    self->endProcess();
  });
}

void WelcomeBack::endProcess() {
  if (Profile* profile = Profile::Instance()) profile->SetGotDaily(true);  // stamps the visit with now
  gameObject()->SetActive(false);
  SetPlayerMove(true);
}

}  // namespace zv
