/*
 * Stands in for Java by writing each static set and call to the database as text. FindClass
 * accepts any name and returns a RecordedClass, which sends its records and 64-bit fields back to
 * the bridge, so handles to the same class name share their values.
 */
#include "platform/desktop/DesktopJavaBridge.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/AnalyticsDatabase.h"

namespace zv {

// Holds the bridge by reference, so it must not be used after the bridge is gone.
class DesktopJavaBridge::RecordedClass : public JavaClass {
 public:
  RecordedClass(DesktopJavaBridge& bridge, std::string name) : bridge_(bridge), name_(std::move(name)) {}

  void SetStatic(const std::string& field, const JavaValue& value) override {
    // Only the 64-bit alternative is kept for reading back; other types are just recorded.
    if (const auto* n = std::get_if<int64_t>(&value)) bridge_.longFields_[name_][field] = *n;
    Record("set", field, Describe(value));
  }
  int64_t GetStaticLong(const std::string& field) override {
    const auto& fields = bridge_.longFields_[name_];
    auto it = fields.find(field);
    // A field that was never set reads as 0.
    return it == fields.end() ? 0 : it->second;
  }
  void CallStatic(const std::string& method, const std::vector<JavaValue>& args) override {
    std::string text;
    // No described value is empty, so empty text means the first argument: 7 and "a" become 7,
    // "a".
    for (const JavaValue& a : args) text += (text.empty() ? "" : ", ") + Describe(a);
    Record("call", method, text);
  }

 private:
  void Record(const char* kind, const std::string& member, const std::string& args) {
    if (bridge_.db_) bridge_.db_->AddJavaCall({name_, kind, member, args});
  }
  DesktopJavaBridge& bridge_;
  std::string name_;
};

std::unique_ptr<JavaClass> DesktopJavaBridge::FindClass(const std::string& className) {
  return std::make_unique<RecordedClass>(*this, className);
}

JavaObject DesktopJavaBridge::CurrentApplication() {
  return {"android.app.Application", "desktop application (no Android runtime)", nullptr};
}

std::string DesktopJavaBridge::Describe(const JavaValue& value) {
  struct Visit {
    std::string operator()(int32_t n) const { return std::to_string(n); }
    std::string operator()(int64_t n) const { return std::to_string(n); }
    // JSON quoting escapes the text and keeps the string "42" distinct from the number 42.
    std::string operator()(const std::string& s) const { return nlohmann::json(s).dump(); }
    std::string operator()(const JavaSecret&) const { return "(secret)"; }
    std::string operator()(const JavaObject& o) const { return "object:" + o.className; }
  };
  return std::visit(Visit{}, value);
}

}  // namespace zv
