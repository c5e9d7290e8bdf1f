#pragma once
// SaveNotice: tells the player when the game cannot save (the phone's storage is
// full) and keeps trying. Once a second, while the store holds changes it could
// not write, it writes them again; the notice shows until they are written.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace zv {

class SaveNotice : public Component {
 public:
  static constexpr const char* kText =
      "Saving has stopped: the storage is full.\nFree some space; the game keeps trying.";
  static constexpr float kRetrySeconds = 1.f;

  Ref<GameObject> panel;  // hidden while saving works
  Ref<Text> message;

  void Start() override;
  // One check: retry what is unsaved, then show or hide the notice.
  void Check();
  bool shown() const { return panel && panel->activeSelf(); }
};

}  // namespace zv
