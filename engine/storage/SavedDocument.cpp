/*
 * Files changed documents with the preference store and takes them out of it again.
 */
#include "engine/storage/SavedDocument.h"

#include "engine/storage/PlayerPrefs.h"

namespace zv {

SavedDocument::~SavedDocument() {
  // The derived part is already destroyed here, so its WriteDocument can no longer be called.
  if (store_) store_->ForgetDocument(*this, false);
}

void SavedDocument::SaveAtFrameEnd(std::string_view key) { PlayerPrefs::SaveAtFrameEnd(key, *this); }

void SavedDocument::SaveNow(std::string_view key) {
  PreferenceStore& store = PlayerPrefs::Store();
  store.MarkChanged(key, *this);
  store.WriteChangedKey(key);
}

void SavedDocument::LeaveStore() {
  if (store_) store_->ForgetDocument(*this, true);
}

}  // namespace zv
