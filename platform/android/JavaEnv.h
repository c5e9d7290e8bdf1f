#pragma once
// The process's Java VM as the phone's services reach it: the environment of
// the calling thread, a check that clears a Java exception so that a throwing
// vendor SDK never stops the game, and strings both ways. The VM is given once
// at start-up (on a phone, SDL's; in the desktop's JNI test, one made there).
#include <jni.h>

#include <string>

namespace zv {

class JavaEnv {
 public:
  static void SetVm(JavaVM* vm);
  static JavaVM* vm();
  // The calling thread's environment, attaching a thread that Java did not
  // start (it stays attached for its life); null without a VM.
  static JNIEnv* Get();
  // Whether the last call threw; if so the exception is logged with `what` and cleared.
  static bool Threw(JNIEnv* env, const char* what);
  // A UTF-8 copy of `text` ("" for null).
  static std::string Text(JNIEnv* env, jstring text);
};

// A Java string made from UTF-8 for one call, released at the end of the scope.
class JavaString {
 public:
  JavaString(JNIEnv* env, const std::string& text) : env_(env), value_(env->NewStringUTF(text.c_str())) {}
  ~JavaString() {
    if (value_) env_->DeleteLocalRef(value_);
  }
  JavaString(const JavaString&) = delete;
  JavaString& operator=(const JavaString&) = delete;
  jstring get() const { return value_; }

 private:
  JNIEnv* env_;
  jstring value_;
};

}  // namespace zv
