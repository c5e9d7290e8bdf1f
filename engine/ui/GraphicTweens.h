#pragma once
// Tweens of interface widgets: colour and fade of a graphic, fade of a group,
// fill of an image. Each holds its widget as the target: it stops silently
// once the widget is destroyed, and Tweens::Kill(widget) stops it.
//
//   DOFade(popupGroup, 1.f, 0.3f).SetRealTime();
//   DOFillAmount(expBar, 1.f, 0.5f);
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace zv {

// Tweens the graphic's colour to `end`.
Tween DOColor(Graphic* graphic, const Color& end, float duration);
// Tweens only the alpha of the graphic's colour.
Tween DOFade(Graphic* graphic, float alpha, float duration);
// Tweens the group's alpha (a popup fading in or out).
Tween DOFade(CanvasGroup* group, float alpha, float duration);
// Tweens the image's fill amount (0..1).
Tween DOFillAmount(Image* image, float amount, float duration);

}  // namespace zv
