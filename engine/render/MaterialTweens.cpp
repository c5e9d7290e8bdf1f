/*
 * Builds tweens that read and write one colour property of a material through a getter and a
 * setter, with the property name turned into an id once, at creation.
 */
#include "engine/render/MaterialTweens.h"

#include "engine/tween/Tweens.h"

namespace zv {

// The callbacks may keep a raw pointer: a tween never steps once its target
// (the material, held weakly) is freed.

Tween DOColor(const std::shared_ptr<Material>& material, const Color& end, float duration, std::string_view property) {
  // A null material is tolerated: the getter gives a default colour and the setter does nothing.
  Material* m = material.get();
  const int id = Shader::PropertyToID(property);
  return Tweens::ToColor(
      TweenTarget(material), [m, id] { return m ? m->GetColor(id) : Color{}; },
      [m, id](Color c) {
        if (m) m->SetColor(id, c);
      },
      end, duration);
}

Tween DOFade(const std::shared_ptr<Material>& material, float alpha, float duration, std::string_view property) {
  Material* m = material.get();
  const int id = Shader::PropertyToID(property);
  return Tweens::To<float>([m, id] { return m ? m->GetColor(id).a : 0.f; },
                           [m, id](float a) {
                             if (!m) return;
                             // Reads the colour afresh at each step and replaces only alpha, so
                             // red, green and blue changed meanwhile are kept.
                             Color c = m->GetColor(id);
                             c.a = a;
                             m->SetColor(id, c);
                           },
                           alpha, duration)
      .SetTarget(TweenTarget(material));
}

}  // namespace zv
