#pragma once
// Which ladder entry a character is touching.
namespace zv {

enum class ClimbState : int { EnterBottom = 0, EnterTop = 1, Leave = 2 };

}  // namespace zv
