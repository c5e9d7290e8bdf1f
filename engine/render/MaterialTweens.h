#pragma once
// Colour tweens of a material's colour properties (the blinking guidance
// arrow on "_BaseColor"). The tween holds the material as its target: it stops
// silently once the material is freed, and Tweens::Kill(material) stops it.
//
//   DOColor(arrowMat, {1, 1, 1, 1}, 1.5f).SetEase(Ease::Linear).SetLoops(6, LoopType::Yoyo);
#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace zv {

// Tweens the colour `property` of `material` to `end` over `duration` seconds.
Tween DOColor(const std::shared_ptr<Material>& material, const Color& end, float duration,
              std::string_view property = "_BaseColor");
// Tweens only the alpha of that colour.
Tween DOFade(const std::shared_ptr<Material>& material, float alpha, float duration,
             std::string_view property = "_BaseColor");

}  // namespace zv
