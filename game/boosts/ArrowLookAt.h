#pragma once
// ArrowLookAt: one guidance arrow, a flat textured strip laid between two
// points and pointing from the first to the second, its arrow pattern
// scrolling along it towards the target. Horizontal arrows lie on the ground,
// turned about the vertical axis; vertical ones stand up, for the ladder and
// the elevator. The "single" form (the black-market hint) is a small arrow that
// does not scroll: it fades in and out a set number of times and hides itself.
//
// The strip the arrow is drawn with is 10 units long along its own z axis and
// centred on its origin; with the placement below it spans exactly from the
// start point to the target.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/tween/Tween.h"

namespace zv {

class Material;
class Transform;

class ArrowLookAt : public Component {
 public:
  static constexpr float kBaseScale = 0.05f;

  bool isReverse = true;   // mirrors the strip along its length and scrolls the other way
  float arrowSpeed = 5.f;  // scroll speed, texture units per second of game time
  bool isVertical = false;
  Vector3 targetPos{1, 1, 1};    // where the arrow points to
  Vector3 PlayerPos{1, 1, 1};    // where it starts
  Vector3 rotation{0, 0, 0};     // Euler degrees; only z is used (a roll of the strip)
  Material* material = nullptr;  // the arrow's own copy of its renderer's material
  bool isMove = false;           // the pattern scrolls
  Vector2 moveDir{0, 5};         // scroll step per second
  Vector2 resetOffset{0, 100};   // the offset starts over once its length component reaches this
  bool isSingle = false;         // in the single (blinking) form
  Tween colorTw;                 // the blink, while it runs
  bool newColorDO = true;        // the blink may start, and the guidance may show or hide this arrow

  // Configures a copy of the template and attaches it to `parent`.
  void InitArrow(float speed, bool vertical, bool reverse, Transform* parent);
  // Places a scrolling arrow from `playerPos` to `target`.
  void SetArrowPoint(const Vector3& target, const Vector3& playerPos);
  // The same between two scene transforms; nothing when `target` is missing.
  void SetArrowPoint(const Transform* target, const Transform* player);
  // Places the single arrow from `playerPos` towards `target`, moved forward by
  // 2 x distance / `line`; starts its blink when it is shown and may blink.
  void SetArrowSinglePoint(const Vector3& target, const Vector3& playerPos, float line);
  // Transparent white on "_BaseColor": where the blink starts from.
  void SetMaterialColor();

  // Distance between the points: in the x-y plane for a vertical arrow, on the
  // ground (x-z) for a horizontal one.
  float ArrowDistance() const;
  // Heading of the way from PlayerPos to targetPos in degrees, from +z towards
  // +x (0 along +z, 90 along +x), in (-90, 270]; 0 when the points coincide.
  float ArrowAngle() const;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Puts the arrow on PlayerPos, turned towards targetPos (both forms).
  void Orient();
};

}  // namespace zv
