#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace zv {

TextMesh::TextMesh(const TextMesh& o)
    : Renderer(o),
      color(o.color),
      outlineColor(o.outlineColor),
      outlineWidth(o.outlineWidth),
      text_(o.text_),
      fontSize_(o.fontSize_),
      anchor_(o.anchor_),
      font_(o.font_) {}

void TextMesh::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void TextMesh::SetFontSize(float size) {
  fontSize_ = size;
  dirty_ = true;
}

void TextMesh::SetAnchor(TextAnchor a) {
  anchor_ = a;
  dirty_ = true;
}

void TextMesh::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  dirty_ = true;
}

void TextMesh::OnEnable() { RenderWorld::Current().AddTextMesh(this); }
void TextMesh::OnDisable() {
  if (RenderWorld* w = RenderWorld::Existing()) w->RemoveTextMesh(this);
}

void TextMesh::Relayout() const {
  quads_.clear();
  dirty_ = false;
  laidOutFont_ = font_ ? font_ : Font::Default();
  if (!laidOutFont_) return;
  TextSettings st;
  st.fontSize = fontSize_;
  st.alignment = anchor_;
  st.wrap = false;
  // Lay out around the origin: a zero-size rectangle puts the anchor point there.
  LayoutText(*laidOutFont_, text_, st, Rect{0, 0, 0, 0}, &quads_);
}

Bounds TextMesh::bounds() const {
  if (dirty_) Relayout();
  Bounds local;
  bool first = true;
  for (const GlyphQuad& q : quads_) {
    for (Vector2 p : {q.min, q.max}) {
      if (first)
        local = {Vector3(p, 0), {0, 0, 0}};
      else
        local.Encapsulate(Vector3(p, 0));
      first = false;
    }
  }
  return local.Transformed(transform()->localToWorldMatrix());
}

void TextMesh::BuildGeometry(UiDrawData& out) {
  if (text_.empty()) return;
  if (dirty_) Relayout();
  if (!laidOutFont_) return;
  if (!baked_) {  // glyph quads change once the atlas exists (they gain its padding)
    laidOutFont_->atlas();
    baked_ = true;
    Relayout();
  }
  out.UseTexture(laidOutFont_->atlas().get());
  const Matrix4& m = transform()->localToWorldMatrix();
  const Color tint = sharedMaterial() ? sharedMaterial()->color() : Color{1, 1, 1, 1};
  auto tinted = [&](Color c) { return Color32::From({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}); };
  if (outlineWidth > 0.f) AppendGlyphs(out, quads_, m, tinted(outlineColor), std::max(0.05f, 0.5f - outlineWidth));
  AppendGlyphs(out, quads_, m, tinted(color), 0.5f);
}

}  // namespace zv
