// The HEAD request on a phone: Android has no libcurl, so the request goes
// through Java's HttpURLConnection (com.zorvalune.game.Reachability in the APK).
#if defined(__ANDROID__)
#include <SDL.h>
#include <jni.h>

#include <cstdlib>
#include <string_view>

#include "engine/net/HttpHeadRequest.h"

namespace zv {
namespace {
HttpHeadRequest::Result NoAnswer(std::string why) {
  HttpHeadRequest::Result r;
  r.networkError = true;
  r.error = std::move(why);
  return r;
}
}  // namespace

HttpHeadRequest::Result HttpHeadRequest::Run(const std::string& url, double timeoutSeconds) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return NoAnswer("only http and https are asked");
  // SDL attaches the calling thread (a request's worker) to the Java VM and
  // detaches it when the thread ends.
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!env) return NoAnswer("no Java environment on this thread");
  // FindClass from a native thread sees only the system's classes; the APK's
  // come through the activity's class loader.
  auto* activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!activity) return NoAnswer("no activity");
  jclass activityClass = env->GetObjectClass(activity);
  jmethodID getLoader = env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = getLoader ? env->CallObjectMethod(activity, getLoader) : nullptr;
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  jmethodID loadClass =
      loaderClass ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;") : nullptr;
  jstring className = env->NewStringUTF("com.zorvalune.game.Reachability");
  auto* reachability =
      loader && loadClass ? static_cast<jclass>(env->CallObjectMethod(loader, loadClass, className)) : nullptr;
  jmethodID head =
      reachability ? env->GetStaticMethodID(reachability, "head", "(Ljava/lang/String;I)Ljava/lang/String;") : nullptr;
  HttpHeadRequest::Result r;
  if (!head || env->ExceptionCheck()) {
    env->ExceptionClear();
    r = NoAnswer("com.zorvalune.game.Reachability.head is missing from the APK");
  } else {
    jstring target = env->NewStringUTF(url.c_str());
    const auto millis = static_cast<jint>(timeoutSeconds * 1000);
    auto* answer = static_cast<jstring>(env->CallStaticObjectMethod(reachability, head, target, millis));
    if (env->ExceptionCheck() || !answer) {
      env->ExceptionClear();
      r = NoAnswer("the request threw");
    } else {
      const char* chars = env->GetStringUTFChars(answer, nullptr);
      const std::string_view text = chars ? chars : "";
      if (text.rfind("status:", 0) == 0) {
        r.responseCode = std::strtol(std::string(text.substr(7)).c_str(), nullptr, 10);
      } else {
        r = NoAnswer(std::string(text.substr(text.rfind("error:", 0) == 0 ? 6 : 0)));
      }
      if (chars) env->ReleaseStringUTFChars(answer, chars);
      env->DeleteLocalRef(answer);
    }
    env->DeleteLocalRef(target);
  }
  for (jobject local : {static_cast<jobject>(reachability), static_cast<jobject>(className), loader,
                        static_cast<jobject>(loaderClass), static_cast<jobject>(activityClass), activity})
    if (local) env->DeleteLocalRef(local);
  return r;
}

}  // namespace zv
#endif
