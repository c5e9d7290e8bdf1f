/*
 * Looks up the rectangle and canvas a graphic belongs to, and multiplies colour, tint and group
 * fade into the colour it draws with.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace zv {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

Color32 Graphic::DrawColor(float alpha) const {
  return Color32::From({color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * alpha});
}

}  // namespace zv
