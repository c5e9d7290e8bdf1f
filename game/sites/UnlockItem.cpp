/*
 * Keeps a facility sunk by RISE while it is locked and lifts it by the same amount when it opens,
 * so the authored position is the open one. The active state of the building's object doubles as
 * the open flag that IsOpen reads.
 */
#include "game/sites/UnlockItem.h"

#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/fx/SoundManager.h"

namespace zv {

void UnlockItem::InitState(bool unlock, const std::shared_ptr<Material>& mat, int /*land_idx*/,
                           const GameObject* tree) {
  if (effectGroup) effectGroup->SetActive(false);
  if (ground) ground->SetSharedMaterial(mat);
  if (!unlock) {
    // The shift is relative: local y 0 becomes -2, and a second locked call would give -4, which
    // one ShowAnim could not undo.
    transform()->SetLocalPosition(transform()->localPosition() - Vector3{0, RISE, 0});
    if (buildingGroup) buildingGroup->gameObject()->SetActive(false);
  } else if (buildingGroup) {
    buildingGroup->gameObject()->SetActive(true);
  }
  if (tree)
    for (const Ref<Transform>& spot : treePosArray)
      if (spot) Instantiate(tree, spot.get());
}

void UnlockItem::ShowAnim() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("Unlock", 1.f);
  DOLocalMoveY(transform(), transform()->localPosition().y + RISE, 0.5f)
      .SetEase(Ease::OutSine)
      .OnComplete([this] {
        if (Transform* building = buildingGroup.get()) {
          // Scaled to zero before activation, so the building never appears at full size ahead of
          // its pop.
          building->SetLocalScale({0, 0, 0});
          building->gameObject()->SetActive(true);
          DOScale(building, Vector3{1, 1, 1}, 0.3f).SetEase(Ease::OutBack);
        }
        if (effectGroup) effectGroup->SetActive(true);
      })
      .SetLink(this);
}

bool UnlockItem::IsOpen() const { return buildingGroup && buildingGroup->gameObject()->activeSelf(); }

}  // namespace zv
