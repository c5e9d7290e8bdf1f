#pragma once
// A class of the game's Java side, held for the whole run (a global reference),
// with its static methods looked up once by name and signature. Found from the
// game's thread: on a phone that thread was started by Java, so the lookup sees
// the APK's classes.
#include <jni.h>

#include <memory>

namespace zv {

class JniClass {
 public:
  // The class of `name` ("com/zorvalune/game/AdMediation"), or null (logged) when the APK lacks it.
  static std::shared_ptr<JniClass> Find(JNIEnv* env, const char* name);
  ~JniClass();
  JniClass(const JniClass&) = delete;
  JniClass& operator=(const JniClass&) = delete;

  jclass get() const { return class_; }
  const char* name() const { return name_; }
  // The static method, or null (logged) when the class has none of that name and signature.
  jmethodID StaticMethod(JNIEnv* env, const char* method, const char* signature) const;

 private:
  JniClass(jclass global, const char* name) : class_(global), name_(name) {}
  jclass class_;
  const char* name_;
};

}  // namespace zv
