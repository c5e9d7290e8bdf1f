/*
 * Stateless helpers for time stamps, scene objects, main-camera queries and number ranges. Both
 * stamp conversions count from DefaultDateTime on calendar fields, so they undo each other for
 * whole seconds. Removal moves objects under a temporary bin and destroys the bin, so the old
 * parent is free of them at once. The camera helpers look up the main camera on each call and
 * return zero or nothing without one.
 */
#include "game/core/CommonTools.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace zv {

int64_t CommonTools::ConvertTimeStamp(const DateTime& time) {
  // Calendar difference in milliseconds, truncated toward zero to whole seconds.
  const int64_t ms = (time.NaiveSeconds() - DefaultDateTime().NaiveSeconds()) * 1000 + time.millisecond;
  // Half a second before the epoch moment the seconds differ by -1 and millisecond is 500, so ms
  // is -500 and the stamp is 0, not -1.
  return ms / 1000;
}

DateTime CommonTools::ConvertDateTime(int64_t stamp) {
  return DateTime::FromNaiveSeconds(DefaultDateTime().NaiveSeconds() + stamp);
}

DateTime CommonTools::DefaultDateTime() { return DateTime::FromUnixLocal(0); }

bool CommonTools::IsSameDay(const DateTime& l, const DateTime& r) {
  return l.year == r.year && l.month == r.month && l.day == r.day;
}

GameObject* CommonTools::FindSceneRoot(std::string_view name) {
  Scene* scene = SceneManager::GetActiveScene();
  if (!scene) return nullptr;
  // A root already marked for destruction is skipped, so a live one with the same name can still
  // be found.
  for (GameObject* root : scene->roots())
    if (root->name() == name && !root->destroyRequested()) return root;
  return nullptr;
}

void CommonTools::StableClearContainerGo(Transform* container) {
  if (!container) return;
  GameObject* bin = GameObject::Create("_Destory");
  // Take the list first: moving children changes it.
  for (Transform* child : GetAllChildren(container)) child->SetParent(bin->transform(), true);
  // Switching off the bin deactivates all the moved children in the hierarchy while they wait for
  // destruction.
  bin->SetActive(false);
  Destroy(bin);
}

// Returns a separate list, so callers can reparent children while looping over it.
std::vector<Transform*> CommonTools::GetAllChildren(Transform* container) {
  return container ? container->children() : std::vector<Transform*>{};
}

void CommonTools::MoveUp(Transform* tran, float delta) {
  if (!tran) return;
  Vector3 p = tran->position();
  p.y += delta;
  tran->SetPosition(p);
}

void CommonTools::QuickDestroy(Transform* trans) {
  if (!trans) return;
  GameObject* bin = GameObject::Create("_Destory");
  trans->SetParent(bin->transform(), true);
  trans->gameObject()->SetActive(false);
  Destroy(bin);
}

void CommonTools::QuickDestroy(Transform* pos, std::string_view name) {
  if (!pos) return;
  if (Transform* t = pos->Find(name)) QuickDestroy(t);
}

void CommonTools::ChildrenUnactive(Transform* trans) {
  if (!trans) return;
  for (Transform* child : GetAllChildren(trans)) child->gameObject()->SetActive(false);
}

int CommonTools::Clamp(int val, int min, int max) {
  if (val > max) return max;
  if (val < min) return min;
  return val;
}

// The two early returns also cover inMin == inMax, so the division never sees a zero range.
float CommonTools::Remap(float inval, float inMin, float inMax, float outMin, float outMax) {
  if (inval <= inMin) return outMin;
  if (inval >= inMax) return outMax;
  return outMin + (inval - inMin) * (outMax - outMin) / (inMax - inMin);
}

// With 10..20 mapped to 1..0, 15 gives 0.5, while 25 gives -0.5 and is clamped to 0. The bounds
// are sorted because std::clamp needs the lower one first.
float CommonTools::LinearRemap(float inval, float inLeft, float inRight, float outLeft, float outRight) {
  if (inRight == inLeft) return outLeft;
  const float t = (inval - inLeft) / (inRight - inLeft);
  const float v = outLeft + t * (outRight - outLeft);
  return std::clamp(v, std::min(outLeft, outRight), std::max(outLeft, outRight));
}

Vector3 CommonTools::GetScreenPosition(const Vector3& position) {
  const Camera* cam = Camera::main();
  return cam ? cam->WorldToScreenPoint(position) : Vector3(0, 0, 0);
}

Vector3 CommonTools::CamWorldPosition(const Vector3& screenPos) {
  const Camera* cam = Camera::main();
  return cam ? cam->ScreenToWorldPoint(screenPos) : Vector3(0, 0, 0);
}

std::vector<RaycastHit> CommonTools::MainCamRayHit() {
  const Camera* cam = Camera::main();
  if (!cam) return {};
  return Physics::RaycastAll(cam->ScreenPointToRay(Input::touchPosition()));
}

bool CommonTools::MainCamHitTar(const GameObject* tar) {
  if (!tar) return false;
  // Checks all hits, so a collider in front of `tar` does not hide it.
  for (const RaycastHit& hit : MainCamRayHit())
    if (hit.gameObject() == tar) return true;
  return false;
}

}  // namespace zv
