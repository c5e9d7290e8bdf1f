#pragma once
// ElevatorBottom: one layer's elevator stop and its piece of the shaft. Stops
// stay hidden until the elevator shows the shaft or makes one the stop in use.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class Elevator;
class ElevatorStage;

class ElevatorBottom : public Component {
 public:
  Ref<ElevatorStage> stageBottom;  // authored: the stop's stage trigger
  Ref<GameObject> platform;        // authored: the platform standing at this stop
  int depth = 0;                   // the layer index
  Ref<Elevator> elevator;

  // Joins `elevator` as the stop of layer `depth`, hidden.
  void SetElevator(Elevator& elevator, int depth);
  // Shows the stop's shaft piece, without its platform.
  void Show();
  // Switches the stage trigger off or on.
  void HideStage();
  void ShowStage();
};

}  // namespace zv
