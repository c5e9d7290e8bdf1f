#pragma once
// The desktop's Java bridge: there is no Java, so every static member use is
// recorded in analytics.db (table java_calls) as the phone would have made it.
// Secrets are recorded as "(secret)". A static 64-bit field reads back what was
// last set on it during this run.
#include <map>
#include <memory>
#include <string>

#include "game/services/JavaBridge.h"

namespace zv {

class AnalyticsDatabase;

class DesktopJavaBridge : public JavaBridge {
 public:
  // `db` may be null: calls then go nowhere.
  explicit DesktopJavaBridge(std::shared_ptr<AnalyticsDatabase> db) : db_(std::move(db)) {}

  std::unique_ptr<JavaClass> FindClass(const std::string& className) override;
  JavaObject CurrentApplication() override;

  // The text a value is recorded as ("42", "\"text\"", "(secret)", "object:android.app.Application").
  static std::string Describe(const JavaValue& value);

 private:
  class RecordedClass;
  std::shared_ptr<AnalyticsDatabase> db_;
  std::map<std::string, std::map<std::string, int64_t>> longFields_;  // class -> field -> value
};

}  // namespace zv
