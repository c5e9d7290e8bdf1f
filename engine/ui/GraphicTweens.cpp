/*
 * Builds widget tweens from a getter, a setter, an end value and a duration. The lambdas capture
 * the widget as a raw pointer, so each tween must also name that widget as its target.
 */
#include "engine/ui/GraphicTweens.h"

#include "engine/tween/Tweens.h"

namespace zv {

// The callbacks may keep raw pointers: a tween never steps once its target is freed.

Tween DOColor(Graphic* graphic, const Color& end, float duration) {
  return Tweens::ToColor(
      TweenTarget(graphic), [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, end,
      duration);
}

Tween DOFade(Graphic* graphic, float alpha, float duration) {
  return Tweens::To<float>([graphic] { return graphic->color().a; },
                           [graphic](float a) {
                             // Reads the current colour at each step, so a change to red, green or
                             // blue made during the fade is kept and only alpha is overwritten.
                             Color c = graphic->color();
                             c.a = a;
                             graphic->SetColor(c);
                           },
                           alpha, duration)
      .SetTarget(TweenTarget(graphic));
}

Tween DOFade(CanvasGroup* group, float alpha, float duration) {
  return Tweens::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration)
      .SetTarget(TweenTarget(group));
}

Tween DOFillAmount(Image* image, float amount, float duration) {
  return Tweens::To<float>([image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); },
                           amount, duration)
      .SetTarget(TweenTarget(image));
}

}  // namespace zv
