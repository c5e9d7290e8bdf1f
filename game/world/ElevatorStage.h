#pragma once
// ElevatorStage: the trigger at an elevator stop. A character stepping in or
// out is told which elevator it stands at and whether this is the top stop.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class Elevator;

class ElevatorStage : public Component {
 public:
  enum class StageType : int { Bottom = 0, Top = 1 };

  Ref<Elevator> elevator;  // authored on the top stage; set by the elevator on bottom stages
  StageType stageType = StageType::Bottom;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Tell(Collider& other, bool enter);
};

}  // namespace zv
