/*
 * Keeps the process's VM pointer and builds the JNI helpers on it: finding a thread's environment,
 * turning a pending exception into a log line and copying strings out. SetVm must run before Get,
 * which gives null until then.
 */
#include "platform/android/JavaEnv.h"

#include <atomic>

#include "engine/core/Debug.h"

namespace zv {
namespace {
// Atomic because Get may be called from a different thread than SetVm.
std::atomic<JavaVM*> theVm{nullptr};
}  // namespace

void JavaEnv::SetVm(JavaVM* vm) { theVm = vm; }

JavaVM* JavaEnv::vm() { return theVm; }

JNIEnv* JavaEnv::Get() {
  JavaVM* vm = theVm;
  if (!vm) return nullptr;
  void* env = nullptr;
  if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
  JNIEnv* attached = nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) return nullptr;
  return attached;
}

bool JavaEnv::Threw(JNIEnv* env, const char* what) {
  if (!env->ExceptionCheck()) return false;
  jthrowable thrown = env->ExceptionOccurred();
  // Cleared before the lookups below, since JNI forbids most calls while an exception is pending.
  env->ExceptionClear();
  std::string why = "an exception";
  if (thrown) {
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    auto* text = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
    // toString can throw as well; that second exception is cleared too, and the log keeps the
    // general wording.
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (text) {
      why = Text(env, text);
      env->DeleteLocalRef(text);
    }
    if (throwable) env->DeleteLocalRef(throwable);
    env->DeleteLocalRef(thrown);
  }
  Debug::LogWarning(what, ": ", why);
  return true;
}

std::string JavaEnv::Text(JNIEnv* env, jstring text) {
  if (!text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) return {};
  std::string out(chars);
  env->ReleaseStringUTFChars(text, chars);
  return out;
}

}  // namespace zv
