#pragma once
// Elevator: the lift from the surface to the current layer, open from depth
// 100. It keeps one stop per layer (each layer template carries one); the stop
// in use follows the current layer, and the shaft above it stays shown. The
// ride itself is driven by the character (its platform copy moves between
// GetEnterPos and GetEndPos). Finished layers' stops hold nothing to draw or
// touch once passed: the shaft is a single stretched piece.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {

class ElevatorBottom;
class ElevatorStage;
class Land;

class Elevator : public Component {
 public:
  Ref<ElevatorStage> stageTop;  // authored: the top stop's stage trigger
  Ref<GameObject> platform;     // authored: the platform at the top stop
  // Authored: the shaft, one piece hanging down from its origin, 1 unit long at
  // scale 1; stretched down to the stop in use, so a deep shaft costs one draw.
  Ref<Transform> shaft;
  Ref<Land> land;
  Ref<ElevatorBottom> elevatorBottom;              // the bottom stop in use, or null
  std::vector<Ref<ElevatorBottom>> elevatorRoads;  // every layer's stop, in creation order (entry i: layer i + 1)

  // Joins its land and hides the top platform (the land also hides the elevator).
  void Init(Land& land);
  // Adds a new layer's stop (nothing when the layer has none).
  void AddElevatorRoads(ElevatorBottom* stop, int depth);
  // Makes `stop` the stop in use; the first call shows the elevator and the
  // shaft down to the current layer.
  void UpdateDepth(ElevatorBottom* stop);

  // World position of the start platform: the top one when entering at the top.
  Vector3 GetEnterPos(bool isEnterTop) const;
  // World position of the other stop's platform.
  Vector3 GetEndPos(bool isEnterTop) const;
  // Where a rider steps off: one unit off the end platform, away from the shaft.
  Vector3 GetOutPos(bool isEnterTop) const;
  // The start platform (null when the bottom stop is unknown).
  GameObject* GetPlatform(bool isEnterTop) const;

 private:
  Vector3 PlatformPos(bool top) const;
  // Stretches the shaft from the top stop down to the stop in use.
  void StretchShaft();
};

}  // namespace zv
