/*
 * Resolves Java classes and static methods by name, checking for a thrown exception before the
 * result is used. The class becomes a global reference, which the destructor releases.
 */
#include "platform/android/JniClass.h"

#include "engine/core/Debug.h"
#include "platform/android/JavaEnv.h"

namespace zv {

std::shared_ptr<JniClass> JniClass::Find(JNIEnv* env, const char* name) {
  jclass local = env->FindClass(name);
  if (JavaEnv::Threw(env, name) || !local) {
    Debug::LogWarning("java: ", name, " is missing from the APK");
    return nullptr;
  }
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  // Only the pointer `name` is stored, so the string must outlive this object; a literal does.
  return std::shared_ptr<JniClass>(new JniClass(global, name));
}

JniClass::~JniClass() {
  if (JNIEnv* env = JavaEnv::Get()) env->DeleteGlobalRef(class_);
}

jmethodID JniClass::StaticMethod(JNIEnv* env, const char* method, const char* signature) const {
  jmethodID id = env->GetStaticMethodID(class_, method, signature);
  if (JavaEnv::Threw(env, method) || !id) {
    Debug::LogWarning("java: ", name_, " has no static ", method, signature);
    return nullptr;
  }
  return id;
}

}  // namespace zv
