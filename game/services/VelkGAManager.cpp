/*
 * Sends the maker's SDK a start and a quit message through by-name static calls on its Java class.
 * Awake settles which copy is kept, and Init, run once, hands over the application and
 * credentials, starts the SDK and posts the start message; the quit message later measures play
 * time from the _startTime stored there. Each message is opened with CreateMsg, filled member by
 * member, posted and then completed. Without a Java bridge the SDK calls are skipped, but the log
 * lines and the _isInit mark still come.
 */
#include "game/services/VelkGAManager.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/CommonTools.h"
#include "game/services/JavaBridge.h"
#include "game/services/Services.h"

namespace zv {
namespace {
std::unique_ptr<JavaClass> FindSdk() {
  JavaBridge* java = Services::Java();
  return java ? java->FindClass(VelkGAManager::kSdkClass) : nullptr;
}
}  // namespace

int64_t VelkGAManager::NowStamp() { return Now ? Now() : CommonTools::ConvertTimeStamp(DateTime::Now()); }

void VelkGAManager::Awake() {
  if (instance_ && instance_.get() != this) {
    // Returning before Init keeps a second copy from starting the SDK or posting another start
    // message.
    Destroy(gameObject());
    return;
  }
  instance_ = this;
  Init();
  DontDestroyOnLoad(gameObject());
}

void VelkGAManager::Init() {
  if (_isInit) return;
  // Taken before the SDK calls, so the time they need counts as play time.
  _startTime = NowStamp();
  Debug::Log("Game Start Time: ", static_cast<int32_t>(static_cast<uint32_t>(_startTime)));
  JavaBridge* java = Services::Java();
  const JavaObject app = java ? java->CurrentApplication() : JavaObject{};
  Debug::Log("Velk Application", app.text);
  if (std::unique_ptr<JavaClass> sdk = FindSdk()) {
    // The application, region, id and credentials are set ahead of InitVelkSDK, so that they are
    // in place when the SDK starts.
    sdk->SetStatic("appIn", app);
    sdk->CallStatic("SetDefaultRegion");
    sdk->SetStatic("AppId", appId);
    Debug::Log("Velk App Id: ", sdk->GetStaticLong("AppId"));
    sdk->SetStatic("AppKey", JavaSecret{appKey});
    sdk->SetStatic("AppSecret", JavaSecret{appSecret});
    sdk->CallStatic("InitVelkSDK");
  }
  SendGameStart();
  _isInit = true;
  Debug::Log("Velk GA Init Success!");
}

// The members every message to the maker's SDK opens with, in its order.
void VelkGAManager::BeginMsg(JavaClass& sdk) const {
  sdk.CallStatic("CreateMsg");
  sdk.CallStatic("SetMsg", {std::string("game_id"), std::string()});
  sdk.CallStatic("SetMsg", {std::string("pack_name"), packName});
  sdk.CallStatic("SetMsg", {std::string("gaid"), std::string()});
  sdk.CallStatic("SetMsg", {std::string("device_category"), GetDeviceCate()});
}

void VelkGAManager::SendGameStart() {
  const int64_t now = NowStamp();
  if (std::unique_ptr<JavaClass> sdk = FindSdk()) {
    BeginMsg(*sdk);
    sdk->CallStatic("SetMsg", {std::string("enter_id"), std::string()});
    sdk->CallStatic("SetMsgInt", {std::string("client_time"), static_cast<int32_t>(now)});
    sdk->CallStatic("PostMsg", {std::string("10001"), std::string("101")});
    sdk->CallStatic("CompleteMsg");
  }
  Debug::Log("========== Game Start Velk");
}

void VelkGAManager::SendGameQuit() {
  const int64_t now = NowStamp();
  if (std::unique_ptr<JavaClass> sdk = FindSdk()) {
    BeginMsg(*sdk);
    sdk->CallStatic("SetMsg", {std::string("uin"), std::string()});
    sdk->CallStatic("SetMsg", {std::string("role_name"), std::string()});
    sdk->CallStatic("SetMsg", {std::string("role_id"), std::string()});
    // Seconds since Init: started at 1000 and quit at 1600 gives 600.
    sdk->CallStatic("SetMsgInt", {std::string("allonline_time"), now - _startTime});
    sdk->CallStatic("SetMsgInt", {std::string("client_time"), static_cast<int32_t>(now)});
    sdk->CallStatic("PostMsg", {std::string("60001"), std::string("601")});
    sdk->CallStatic("CompleteMsg");
  }
  Debug::Log("========== Game Quit Velk");
}

void VelkGAManager::OnApplicationQuit() {
  // A duplicate still waiting to be destroyed, or a copy that was not initialised, posts nothing.
  if (instance_.get() == this && _isInit) SendGameQuit();
}

std::string VelkGAManager::DeviceCategory(DeviceType type, const std::string& model) {
  if (type != DeviceType::Handheld) return "pc";
  // Matches at position 0 only: "iPad7,1" is a tablet, "My iPad" a phone, and so is an empty
  // model.
  return model.rfind("iPad", 0) == 0 ? "tablet" : "phone";
}

std::string VelkGAManager::GetDeviceCate() {
#if defined(__ANDROID__)
  return DeviceCategory(DeviceType::Handheld, "");
#else
  return DeviceCategory(DeviceType::Desktop, "");
#endif
}

}  // namespace zv
