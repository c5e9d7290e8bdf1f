#pragma once
// The engine's bridge to Java classes on Android, as the maker's analytics SDK
// needs it: a class found by its full name, used only through static fields and
// static methods named by string. A phone build implements it with JNI (the
// value kinds below map one to one onto JNI signatures: int32 "I", int64 "J",
// strings "Ljava/lang/String;", objects by their class name); the desktop records
// every call instead (platform/desktop).
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace zv {

// A Java object handed through the bridge (on Android a global JNI reference).
struct JavaObject {
  std::string className;            // "android.app.Application"
  std::string text;                 // its toString(), for log lines
  std::shared_ptr<void> reference;  // the platform's handle; null on the desktop
};
// A string that the bridge passes on as a plain string but never records or logs.
struct JavaSecret {
  std::string value;
};
using JavaValue = std::variant<int32_t, int64_t, std::string, JavaSecret, JavaObject>;

class JavaClass {
 public:
  virtual ~JavaClass() = default;
  virtual void SetStatic(const std::string& field, const JavaValue& value) = 0;
  // Reads a static 64-bit field; 0 when the class has none.
  virtual int64_t GetStaticLong(const std::string& field) = 0;
  virtual void CallStatic(const std::string& method, const std::vector<JavaValue>& args = {}) = 0;
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  // The class of that full name ("com.mirovance.velkinit.VelkSDKInit"), or null
  // when the platform has no such class.
  virtual std::unique_ptr<JavaClass> FindClass(const std::string& className) = 0;
  // The application object of the engine's current Android activity.
  virtual JavaObject CurrentApplication() = 0;
};

}  // namespace zv
