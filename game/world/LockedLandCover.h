#pragma once
// LockedLandCover: sits on a land's root and shows `cover` (a patch of country
// over the land's shaft mouth, kept outside the land) while the land is
// switched off, waiting behind the previous land's bridge. Opening the land
// switches it on, and the cover goes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class GameObject;

class LockedLandCover : public Component {
 public:
  Ref<GameObject> cover;  // authored; may be null once the scene ends

  void OnEnable() override { Show(false); }
  void OnDisable() override { Show(true); }

 private:
  void Show(bool shown);
};

}  // namespace zv
