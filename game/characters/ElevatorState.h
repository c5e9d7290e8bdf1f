#pragma once
// Where a character is in an elevator ride.
namespace zv {

enum class ElevatorState : int {
  None = 0,     // not at an elevator
  Enter = 1,    // standing in a stage trigger, not yet boarded
  MoveIn = 2,   // walking onto the platform
  Run = 3,      // the platform is moving
  MoveOut = 4,  // walking off
  Leave = 5,    // off the platform, still inside the destination stage
};

}  // namespace zv
