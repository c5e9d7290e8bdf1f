/*
 * Carries a mine from hidden through free to taken or timed out. InitNormal frees it and starts
 * the per-frame step, which either counts down to Retire or, once SetMagnetic has succeeded, flies
 * it to the player. Both ways of being taken end in Collected, which hands movement over to the
 * basket. A retired mine may come back through ResetForReuse, so a field added here needs
 * resetting there too.
 */
#include "game/world/Mine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/GameManager.h"
#include "game/fx/SoundManager.h"
#include "game/world/Land.h"
#include "game/world/MineScanner.h"
#include "game/world/WorldPawn.h"

namespace zv {

void Mine::Awake() { SetTrail(false); }

void Mine::SetMat(std::shared_ptr<Material> dark, std::shared_ptr<Material> light, std::shared_ptr<Material> blink) {
  // Shown before the other two are stored; InitNormal and Collected rely on those later.
  ShowMaterial(dark);
  lightMat = std::move(light);
  blinkMat = std::move(blink);
}

void Mine::InitNormal() {
  mineState = MineState::Normal;
  ShowMaterial(blinkMat);
  SetEnabled(true);  // the free mine counts down and watches the magnet from now on
  updateMagneticState();
}

// Leaves the mine untouched unless it is free and in reach, so calling it repeatedly is harmless.
// On success it does the leaving and the physics switch that Collected would otherwise do.
void Mine::SetMagnetic() {
  if (mineState != MineState::Normal) return;
  WorldPawn* player = WorldPawn::ThePlayer();
  MineScanner* scanner = player ? player->Scanner() : nullptr;
  if (!scanner || !scanner->CheckMagneticDistance(*this)) return;
  magnetic = true;
  SoundManager::Play("magnet");  // one hum at a time, however many mines it pulls
  LeaveLand();
  mineState = MineState::collect;
  SetEnabled(true);
  if (auto* sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(false);
  SetTrail(true);
  // Kinematic, so gravity and collisions don't fight the positions Update sets.
  SetPhysicsFree(false);
}

void Mine::Collected() {
  ShowMaterial(lightMat);
  if (auto* sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(false);
  SetTrail(false);
  // A magnetic mine left the list and went kinematic when its flight began; only one taken from
  // the ground still needs this.
  if (!magnetic) {
    LeaveLand();
    mineState = MineState::collect;
    SetPhysicsFree(false);
  }
  magnetic = false;
  SetEnabled(false);  // the basket moves it from here on
}

void Mine::Update() {
  if (magnetic && mineState == MineState::collect) {
    WorldPawn* player = WorldPawn::ThePlayer();
    MineScanner* scanner = player ? player->Scanner() : nullptr;
    if (!scanner) return;
    // If the player doesn't take it, the mine stays magnetic and is offered again next frame.
    if (scanner->CheckCollectDistance(*this)) {
      player->CollectMine(*this);
    } else if (scanner->CheckMagneticDistance(*this)) {
      Transform* t = transform();
      const Vector3 to = player->transform()->position() - t->position();
      const float step = speed * Time::deltaTime();
      const float distance = glm::length(to);
      // At speed 5 and a 0.02 s frame the step is 0.1, so from 2 units away it covers a twentieth
      // of the gap. A gap no longer than the step is closed at once, which also avoids
      // overshooting and dividing by zero.
      t->SetPosition(distance <= step ? t->position() + to : t->position() + to * (step / distance));
    }
    // Out of the magnet radius it waits in the air, still magnetic, for the player to come back.
    return;
  }
  if (mineState != MineState::Normal) return;
  updateMagneticState();
  // The magnet check may just have started the flight; such a mine must not go on to time out.
  if (mineState != MineState::Normal) return;
  waiting -= Time::deltaTime();
  if (waiting <= 0.f) {
    // Off the list before it retires, so characters stop finding it there.
    LeaveLand();
    mineState = MineState::End;
    SetEnabled(false);
    Retire(*gameObject());
  }
}

// Goes by the land index, not the `land` reference, so it also works for a mine that was never
// registered. Without a Mine component or a known land the object is destroyed instead of kept.
void Mine::Retire(GameObject& go) {
  const Mine* mine = go.GetComponent<Mine>();
  GameManager* registry = GameManager::Instance();
  Land* home = mine && registry ? registry->GetLand(mine->landIdx) : nullptr;
  if (home)
    home->RetireMine(go);
  else
    Destroy(&go);
}

void Mine::ResetForReuse(const Mine& model) {
  mineState = model.mineState;
  landIdx = model.landIdx;
  // Links to the previous use are cleared, not copied from the model.
  land = nullptr;
  belongWorker = nullptr;
  lightMat = model.lightMat;
  blinkMat = model.blinkMat;
  magnetic = model.magnetic;
  speed = model.speed;
  waiting = model.waiting;
  SetEnabled(model.enabled());
  if (auto* sphere = GetComponent<SphereCollider>())
    if (const auto* was = model.GetComponent<SphereCollider>()) sphere->SetEnabled(was->enabled());
  if (auto* body = GetComponent<RigidBody>())
    if (const auto* was = model.GetComponent<RigidBody>()) {
      body->SetIsKinematic(was->isKinematic());
      // Otherwise the motion of its last fall would carry over into the next release.
      body->ResetMotion();
    }
  SetTrail(false);
  const Transform* from = model.transform();
  transform()->SetLocalPositionAndRotation(from->localPosition(), from->localRotation());
  transform()->SetLocalScale(from->localScale());
}

void Mine::updateMagneticState() {
  WorldPawn* player = WorldPawn::ThePlayer();
  if (player && player->IsMagnetBoostOn() && player->landIdx == landIdx) SetMagnetic();
}

void Mine::LeaveLand() {
  if (Land* l = land.get()) l->RemoveMine(*this);
}

void Mine::SetPhysicsFree(bool free) {
  if (auto* body = GetComponent<RigidBody>()) body->SetIsKinematic(!free);
}

void Mine::SetTrail(bool on) {
  if (auto* trail = gameObject()->GetComponentInChildren<TrailRenderer>(true)) {
    // Cleared on every switch, so no streak is drawn from where the trail last ran.
    trail->Clear();
    trail->SetEnabled(on);
  }
}

void Mine::ShowMaterial(const std::shared_ptr<Material>& mat) {
  // A missing material keeps the current look.
  if (!mat) return;
  if (auto* r = gameObject()->GetComponentInChildren<MeshRenderer>(true)) r->SetSharedMaterial(mat);
}

}  // namespace zv
