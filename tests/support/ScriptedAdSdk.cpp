/*
 * Stands in for an ad network whose answers come from the test. Load, Show and CreateBanner write
 * the game's requests down in order and update the unit and ready flag kept per format, but invoke
 * no event. The test then answers through LoadSucceeds, Display, GrantReward, Hide and the rest,
 * which invoke the matching event with the unit of that format's latest request. No order is
 * enforced, so the test has to keep a believable one.
 */
#include "tests/support/ScriptedAdSdk.h"

#include <algorithm>
#include <thread>

namespace zv {

// Counts requests, whatever became of them: CreateBanner followed by one Load of a banner gives 2,
// even if both fail.
int ScriptedAdSdk::LoadCount(Format f) const {
  return static_cast<int>(std::count_if(loads.begin(), loads.end(), [f](const auto& l) { return l.first == f; }));
}

int ScriptedAdSdk::ShowCount(Format f) const {
  return static_cast<int>(std::count_if(shows.begin(), shows.end(), [f](const auto& s) { return s.first == f; }));
}

// Leaves the ready flag alone, so a format that is already ready stays so until Show or LoadFails.
void ScriptedAdSdk::Load(Format f, const std::string& id) {
  loads.emplace_back(f, id);
  unit_[f] = id;
}

void ScriptedAdSdk::Show(Format f, const std::string& id) {
  shows.emplace_back(f, id);
  unit_[f] = id;
  // Showing uses the advertisement up, and FailToDisplay does not give it back; only LoadSucceeds
  // does.
  ready_[f] = false;
}

// Readiness is per format, so the unit id is ignored; a format without an entry is not ready.
bool ScriptedAdSdk::Ready(Format f, const std::string&) const {
  auto it = ready_.find(f);
  return it != ready_.end() && it->second;
}

std::string ScriptedAdSdk::UnitOf(Format f) const {
  auto it = unit_.find(f);
  return it == unit_.end() ? std::string() : it->second;
}

void ScriptedAdSdk::CreateBanner(const std::string& id, BannerPosition) {
  bannerCreated = true;
  bannerShown = true;
  // Going through Load counts the banner as a request and gives later banner events their id.
  Load(Format::Banner, id);
}

void ScriptedAdSdk::CompleteInit() {
  initialized_ = true;
  OnSdkInitializedEvent.Invoke();
}

void ScriptedAdSdk::LoadSucceeds(Format f) {
  // Set before the event, so that a listener calling Show from inside it leaves the flag false.
  ready_[f] = true;
  const std::string id = UnitOf(f);
  const AdInfo info{id, "scripted", "", 0.01};
  switch (f) {
    case Format::AppOpen:
      OnAppOpenAdLoadedEvent.Invoke(id, info);
      break;
    case Format::Interstitial:
      OnInterstitialLoadedEvent.Invoke(id, info);
      break;
    case Format::Rewarded:
      OnRewardedAdLoadedEvent.Invoke(id, info);
      break;
    case Format::Banner:
      OnBannerAdLoadedEvent.Invoke(id, info);
      break;
  }
}

void ScriptedAdSdk::LoadFails(Format f, ErrorCode code, const std::string& message) {
  ready_[f] = false;
  const std::string id = UnitOf(f);
  const ErrorInfo e{code, message};
  switch (f) {
    case Format::AppOpen:
      OnAppOpenAdLoadFailedEvent.Invoke(id, e);
      break;
    case Format::Interstitial:
      OnInterstitialLoadFailedEvent.Invoke(id, e);
      break;
    case Format::Rewarded:
      OnRewardedAdLoadFailedEvent.Invoke(id, e);
      break;
    case Format::Banner:
      OnBannerAdLoadFailedEvent.Invoke(id, e);
      break;
  }
}

void ScriptedAdSdk::Display(Format f) {
  const std::string id = UnitOf(f);
  const AdInfo info{id, "scripted", "", 0.01};
  switch (f) {
    case Format::AppOpen:
      OnAppOpenAdDisplayedEvent.Invoke(id, info);
      break;
    case Format::Interstitial:
      OnInterstitialDisplayedEvent.Invoke(id, info);
      break;
    case Format::Rewarded:
      OnRewardedAdDisplayedEvent.Invoke(id, info);
      break;
    // Banners have no displayed event here, so this call does nothing for them.
    case Format::Banner:
      break;
  }
}

void ScriptedAdSdk::FailToDisplay(Format f, ErrorCode code) {
  const std::string id = UnitOf(f);
  const ErrorInfo e{code, "display failed"};
  const AdInfo info{id, "scripted", "", 0};
  if (f == Format::Interstitial) OnInterstitialAdFailedToDisplayEvent.Invoke(id, e, info);
  if (f == Format::Rewarded) OnRewardedAdFailedToDisplayEvent.Invoke(id, e, info);
  if (f == Format::AppOpen) OnAppOpenAdFailedToDisplayEvent.Invoke(id, e, info);
}

void ScriptedAdSdk::Click(Format f) {
  const std::string id = UnitOf(f);
  const AdInfo info{id, "scripted", "", 0};
  switch (f) {
    case Format::Interstitial:
      OnInterstitialClickedEvent.Invoke(id, info);
      break;
    case Format::Rewarded:
      OnRewardedAdClickedEvent.Invoke(id, info);
      break;
    case Format::Banner:
      OnBannerAdClickedEvent.Invoke(id, info);
      break;
    case Format::AppOpen:
      break;
  }
}

void ScriptedAdSdk::Hide(Format f) {
  const std::string id = UnitOf(f);
  const AdInfo info{id, "scripted", "", 0};
  switch (f) {
    case Format::AppOpen:
      OnAppOpenAdHiddenEvent.Invoke(id, info);
      break;
    case Format::Interstitial:
      OnInterstitialHiddenEvent.Invoke(id, info);
      break;
    case Format::Rewarded:
      OnRewardedAdHiddenEvent.Invoke(id, info);
      break;
    case Format::Banner:
      break;
  }
}

// Separate from Hide, so a test can close the advertisement before the reward or without one.
void ScriptedAdSdk::GrantReward() {
  const std::string id = UnitOf(Format::Rewarded);
  OnRewardedAdReceivedRewardEvent.Invoke(id, AdMediationSdk::Reward{"reward", 1}, AdInfo{id, "scripted", "", 0});
}

void ScriptedAdSdk::GrantRewardFromOtherThread() {
  // The join holds the caller until the listeners have run on the other thread; one that waits for
  // the caller would deadlock.
  std::thread([this] { GrantReward(); }).join();
}

}  // namespace zv
