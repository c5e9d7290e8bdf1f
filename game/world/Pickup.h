#pragma once
// Pickup: a gem or gold piece released into the hole. It pays at once, to the
// player's profile, when the first of its land's active characters (workers in
// order, then the player) comes within `pickupDistance`; then it flies into the
// matching counter on the screen (player) or shrinks away (worker).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {

class ParticleSystem;
class WorldPawn;

class Pickup : public Component {
 public:
  enum class State : int { Create = -1, Normal = 0, collect = 2, End = 5 };

  Ref<ParticleSystem> effect;  // played on release
  State state = State::Create;
  int landIdx = 0;             // the land it came from (0..7)
  float pickupDistance = 0.f;  // units, in space; authored

  void Update() override;

 protected:
  // How a kind of piece pays and flies.
  struct Look {
    float hudScale;     // local scale when placed on the screen canvas
    float flyScale;     // scale reached at the counter
    float vanishTime;   // seconds of the final shrink at the counter
    bool toGemCounter;  // else the coin counter
    const char* sound;  // played when the player picks it up
  };
  virtual Look look() const = 0;
  // Adds the piece's worth to the profile (posts the change event).
  virtual void Pay() = 0;

 private:
  void PickUp(WorldPawn& by);
  void FlyToCounter();
  void ShrinkAway(float seconds);

  std::vector<WorldPawn*> pawns_;  // the land's active characters, refilled each frame
};

}  // namespace zv
