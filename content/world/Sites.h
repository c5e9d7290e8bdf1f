#pragma once
// A land's two trading sites, as the game camera sees them from high behind:
// the sell region, a striped market stall with its shopkeeper, and the black
// market, a dark tent with a hooded dealer. Each has its price board (the
// land's mine icon, the coins a mine fetches), a crate of the land's ore on
// the counter where sold mines land, and a speech bubble above it; the black
// market also has its "no ads" sign and a wider approach trigger.
#include "engine/core/MathTypes.h"

namespace zv {
class BlackRegion;
class GameObject;
class TextMesh;
class SellRegion;
class Transform;
}  // namespace zv

namespace zv::content {

// A speech bubble at `local` over a site, hidden until the site speaks: a
// white board (TradeSite::Say fits its width to the words) with a tail
// pointing down; `text` receives its label.
GameObject* BuildBubble(Transform* parent, Vector3 local, TextMesh*& text);
// The sell region with its trade spot at `local` (feet level) under the land `land`.
SellRegion* BuildSellRegion(Transform& land, const Vector3& local);
// The "no ads" sign, a crossed-out advertisement leaning towards the camera, at
// `local` under `parent`; hidden until a site finds no advertisement to show.
GameObject* BuildNoAdsSign(Transform* parent, const Vector3& local);
// The black market with its trade spot at `local` (feet level); the land hides it at set-up.
BlackRegion* BuildBlackRegion(Transform& land, const Vector3& local);

}  // namespace zv::content
