/*
 * Polls the preference store from Start onwards and shows the panel while a retry still fails.
 */
#include "game/ui/SaveNotice.h"

#include "engine/storage/PlayerPrefs.h"

namespace zv {

void SaveNotice::Start() {
  if (message) message->SetText(kText);
  if (panel) panel->SetActive(false);
  InvokeRepeating("Check", kRetrySeconds, kRetrySeconds, [this] { Check(); });
}

void SaveNotice::Check() {
  PreferenceStore& store = PlayerPrefs::Store();
  // The retry runs only when saving has stopped, and its success hides the notice in the same
  // check.
  const bool stopped = store.savingStopped() && !store.RetryUnsaved();
  if (panel && panel->activeSelf() != stopped) panel->SetActive(stopped);
}

}  // namespace zv
