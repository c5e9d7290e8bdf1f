#pragma once
// Small shared tools: time stamps, scene-object helpers and number remapping.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/core/DateTime.h"

namespace zv {

class CommonTools {
 public:
  // --- time stamps: seconds since 1970-01-01 00:00 UTC written in local time ---
  // Whole seconds from the local epoch moment to `time`, truncated toward zero.
  static int64_t ConvertTimeStamp(const DateTime& time);
  // The local epoch moment plus `stamp` seconds.
  static DateTime ConvertDateTime(int64_t stamp);
  // The epoch moment in local time (1970-01-01 00:00 UTC with that date's zone offset).
  static DateTime DefaultDateTime();
  // ConvertTimeStamp(DefaultDateTime()), which is 0.
  static int64_t DefaultTimeStamp() { return ConvertTimeStamp(DefaultDateTime()); }
  // Same year, month and day.
  static bool IsSameDay(const DateTime& l, const DateTime& r);

  // --- scene objects -------------------------------------------------------------
  // The first root object of the active scene named exactly `name`, or null.
  static GameObject* FindSceneRoot(std::string_view name);
  static void ClearContainerGo(Transform* container) { StableClearContainerGo(container); }
  // Empties `container` at once; the children are destroyed at the end of the frame.
  static void StableClearContainerGo(Transform* container);
  // Direct children in sibling order.
  static std::vector<Transform*> GetAllChildren(Transform* container);
  // Adds `delta` to the world height of `tran`.
  static void MoveUp(Transform* tran, float delta);
  // Removes `trans` from its parent at once and destroys it at the end of the frame.
  static void QuickDestroy(Transform* trans);
  // QuickDestroy of the descendant of `pos` at path `name`, if there is one.
  static void QuickDestroy(Transform* pos, std::string_view name);
  // Deactivates every direct child of `trans`.
  static void ChildrenUnactive(Transform* trans);

  // --- the main camera (the camera of the object tagged "MainCamera") -----------------
  // Screen point (pixels, origin bottom-left; z = depth in front of the camera)
  // of a world point; zero when there is no main camera.
  static Vector3 GetScreenPosition(const Vector3& position);
  static Vector3 ScreenPosition(const Vector3& worldPos) { return GetScreenPosition(worldPos); }
  // World point at a screen point whose z is the distance from the camera.
  static Vector3 CamWorldPosition(const Vector3& screenPos);
  // The same with the distance replaced by `z`.
  static Vector3 CamWorldPosition(const Vector3& screenPos, float z) {
    return CamWorldPosition({screenPos.x, screenPos.y, z});
  }
  // Every physics hit along the ray from the main camera through the pointer,
  // nearest first; empty without a main camera.
  static std::vector<RaycastHit> MainCamRayHit();
  // True when one of those hits has a collider on `tar`.
  static bool MainCamHitTar(const GameObject* tar);

  // --- numbers ---------------------------------------------------------------------
  // `max` if val > max, else `min` if val < min, else val (the upper bound is tested first).
  static int Clamp(int val, int min, int max);
  // outMin below inMin, outMax above inMax, linear in between.
  static float Remap(float inval, float inMin, float inMax, float outMin, float outMax);
  // The linear map sending inLeft to outLeft and inRight to outRight, clamped to
  // the output range; either range may run downwards.
  static float LinearRemap(float inval, float inLeft, float inRight, float outLeft, float outRight);
};

}  // namespace zv
