#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Runtime.h"
#include "engine/storage/FrameEndCommit.h"

namespace zv {
namespace {
struct PrefsState {
  std::shared_ptr<PreferenceStore> inUse;
  std::unique_ptr<PreferenceStore> standIn;
  uint64_t standInGeneration = 0;
};
PrefsState& S() {
  static PrefsState s;
  return s;
}
}  // namespace

void PlayerPrefs::Use(std::shared_ptr<PreferenceStore> store) {
  WriteChanged();  // what the old store was told to save lands there, not in the new one
  S().inUse = std::move(store);
}

PreferenceStore& PlayerPrefs::Store() {
  PrefsState& s = S();
  if (s.inUse) return *s.inUse;
  if (!s.standIn || s.standInGeneration != Runtime::Generation()) {
    s.standIn = PreferenceStore::OpenInMemory();
    s.standInGeneration = Runtime::Generation();
  }
  return *s.standIn;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key).value_or(defaultValue); }
bool PlayerPrefs::SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> value = Store().GetString(key);
  return value ? std::move(*value) : std::string(defaultValue);
}

std::optional<std::string> PlayerPrefs::GetAnyAsText(std::string_view key) { return Store().GetAnyAsText(key); }

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
bool PlayerPrefs::DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
bool PlayerPrefs::DeleteAll() { return Store().DeleteAll(); }

void PlayerPrefs::SaveAtFrameEnd(std::string_view key, SavedDocument& doc) {
  PreferenceStore& store = Store();
  store.MarkChanged(key, doc);
  Runtime* runtime = Runtime::Current();
  // Without a running runtime there is no frame end to wait for, so the mark is written here.
  if (!runtime || runtime->quitNoticeSent()) {
    store.WriteChanged();
    return;
  }
  // The lookup keeps repeated saves from adding a second system.
  if (!runtime->GetSystem<FrameEndCommit>()) runtime->AddSystem<FrameEndCommit>();
}

bool PlayerPrefs::WriteChanged() {
  PrefsState& s = S();
  if (s.inUse) return s.inUse->WriteChanged();
  if (s.standIn && s.standInGeneration == Runtime::Generation()) return s.standIn->WriteChanged();
  return true;
}

}  // namespace zv
