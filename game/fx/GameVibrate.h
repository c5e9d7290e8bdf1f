#pragma once
// GameVibrate: the game's haptic feedback in four strengths, and a paced light
// buzz for continuous actions (riding the motorcycle). Every operation does
// nothing while Stop is true. Stop is taken from the vibration switch the first
// time GameVibrate is used in a run; afterwards the settings screen keeps it
// up to date with SetStop.
namespace zv {

class GameVibrate {
 public:
  // True while vibration is off.
  static bool Stop();
  static void SetStop(bool stop);
  // Seconds (game time) left before the next pulse of the continuous buzz.
  static float distance();

  // A light tick for buttons (selection preset).
  static void ButtonVibrate();
  // A light tick for small events (selection preset).
  static void LowVibrate();
  // A firm knock (rigid-impact preset).
  static void MediumVibrate();
  // A strong thud (heavy-impact preset).
  static void HighVibrate();
  // Call every frame while the buzz is wanted: a soft-impact pulse each time
  // `max_distance` seconds of game time have run out (the first after 1 s).
  static void LowVibrateContinue(float max_distance);
};

}  // namespace zv
