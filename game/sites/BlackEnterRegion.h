#pragma once
// BlackEnterRegion: the approach around the black market's trade spot. Only
// the player's character counts: the dealer's bubble asks for mines when the
// basket is empty and turns away other lands' ore; a basket with this land's
// mines walks on to the trade spot without a word.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

namespace zv {

class BlackEnterRegion : public Component {
 public:
  Ref<GameObject> dialogPop;  // speech bubble
  Ref<TextMesh> coinTxt;      // the bubble's text
  int landIdx = 0;            // set by the black market
  std::array<std::string, 2> dialogArray = {"Bring me mines!", "Wrong color mines!"};

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // The land whose mines the dealer wants.
  void SetLand(int land_idx) { landIdx = land_idx; }
};

}  // namespace zv
