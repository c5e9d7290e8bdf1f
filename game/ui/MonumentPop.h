#pragma once
// MonumentPop: a land's monument was finished, so its mines are worth ten
// times as much. It shows the monument's picture (the registry's monument
// render texture) and holds the player while open.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class RawImage;
class Text;

class MonumentPop : public Component {
 public:
  // --- authored links --------------------------------------------------------------
  Ref<Text> landTxt, infoTxt;
  Ref<RawImage> statusImage;  // the monument's picture

  // Fills the popup for land `land_idx` (0..7).
  void SetState(int land_idx);
  // Bound to the close button.
  void ClosePop();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace zv
