/*
 * Maps the two advertisement enums to their names; the results are string literals, so callers may
 * keep the pointer and free nothing.
 */
#include "game/services/GameAnalyticsSdk.h"

namespace zv {

const char* AdActionName(GameAnalyticsSdk::AdAction action) {
  switch (action) {
    case GameAnalyticsSdk::AdAction::Show:
      return "Show";
    case GameAnalyticsSdk::AdAction::Clicked:
      return "Clicked";
    case GameAnalyticsSdk::AdAction::FailedShow:
      return "FailedShow";
  }
  // Reached only by a value outside the enum; the result is still a valid string, not null.
  return "";
}

const char* AdTypeName(GameAnalyticsSdk::AdType type) {
  switch (type) {
    case GameAnalyticsSdk::AdType::Interstitial:
      return "Interstitial";
    case GameAnalyticsSdk::AdType::RewardedVideo:
      return "RewardedVideo";
    case GameAnalyticsSdk::AdType::Banner:
      return "Banner";
  }
  return "";
}

}  // namespace zv
