/*
 * Turns an advertisement error code into the text of its enumerator.
 */
#include "game/services/AdMediationSdk.h"

namespace zv {

const char* ErrorCodeName(AdMediationSdk::ErrorCode code) {
  using E = AdMediationSdk::ErrorCode;
  // There is no default case, so compilers that check switches can warn when a new code is not
  // handled; a value outside the enum falls through to the last return.
  switch (code) {
    case E::Unspecified:
      return "Unspecified";
    case E::NoFill:
      return "NoFill";
    case E::AdLoadFailed:
      return "AdLoadFailed";
    case E::AdDisplayFailed:
      return "AdDisplayFailed";
    case E::NetworkError:
      return "NetworkError";
    case E::NetworkTimeout:
      return "NetworkTimeout";
    case E::NoNetwork:
      return "NoNetwork";
    case E::FullscreenAdAlreadyShowing:
      return "FullscreenAdAlreadyShowing";
    case E::FullscreenAdNotReady:
      return "FullscreenAdNotReady";
    case E::DontKeepActivitiesEnabled:
      return "DontKeepActivitiesEnabled";
  }
  return "Unspecified";
}

}  // namespace zv
