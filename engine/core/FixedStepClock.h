#pragma once
// Turns the real time between two drawn frames into a whole number of game
// steps of one fixed length, so the game plays at the same speed whatever the
// screen draws at: a phone at 30 fps runs two steps per picture, one at 120 Hz
// runs one every other picture. The time left over waits for the next frame.
// After a stall (the app came back from the background, a debugger stop) at most
// `maxStepsPerFrame` steps run and the rest of the backlog is dropped: catching
// up on all of it would make the next frame slower still (the "spiral of death").
namespace zv {

class FixedStepClock {
 public:
  FixedStepClock(double stepSeconds, int maxStepsPerFrame);

  // Adds `realSeconds` of elapsed real time (negative counts as none) and says
  // how many steps to run now, 0 to maxStepsPerFrame.
  int Advance(double realSeconds);
  // The share of a step that is waiting (0..1): how far the drawn picture is
  // past the last step.
  double leftoverFraction() const { return accumulated_ / step_; }
  // Real seconds dropped so far by the cap.
  double droppedSeconds() const { return dropped_; }
  double stepSeconds() const { return step_; }

 private:
  double step_;
  int maxSteps_;
  double accumulated_ = 0;
  double dropped_ = 0;
};

}  // namespace zv
