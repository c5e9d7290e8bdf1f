#pragma once
// Reports game start and game quit to the maker's own Android analytics SDK
// (the Java class com.mirovance.velkinit.VelkSDKInit, reached by name through
// the Java bridge). One instance per run, kept across scene loads; a copy in a
// later scene destroys itself, so the start message goes out once per run.
// appKey and appSecret are secrets: passed to the SDK, never logged or recorded.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace zv {

class JavaClass;

class VelkGAManager : public Component {
 public:
  static constexpr const char* kSdkClass = "com.mirovance.velkinit.VelkSDKInit";
  enum class DeviceType { Handheld, Desktop, Console, Unknown };

  static VelkGAManager* Instance() { return instance_.get(); }

  int64_t appId = 0;  // settings supplied with the build
  std::string appKey;
  std::string appSecret;
  std::string packName = "Zorvalune";
  bool _isInit = false;
  int64_t _startTime = 0;  // seconds (time stamp) when the SDK was started

  void Awake() override;
  void OnApplicationQuit() override;

  // "tablet", "phone" or "pc" for this device.
  static std::string GetDeviceCate();
  // The rule behind it: a handheld whose model starts with "iPad" is a tablet,
  // any other handheld a phone, every other device a pc.
  static std::string DeviceCategory(DeviceType type, const std::string& model);

  // The clock the messages read (time stamps in seconds); tests replace it.
  static inline std::function<int64_t()> Now;

 private:
  void Init();
  void BeginMsg(JavaClass& sdk) const;
  void SendGameStart();
  void SendGameQuit();
  static int64_t NowStamp();

  static inline Ref<VelkGAManager> instance_;
};

}  // namespace zv
