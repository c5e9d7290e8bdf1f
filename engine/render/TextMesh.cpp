/*
 * Turns a label's text into world-space glyph quads through two caches. The setters mark the
 * layout stale; Relayout then rebuilds the flat glyph quads and invalidates the placed vertices,
 * which Place makes again from them in world space. Prepare runs whichever step is out of date,
 * and BuildGeometry calls it before its view test because the box being tested comes from there.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace zv {

// Only the settings are copied: the caches and entry_ keep their defaults, so the copy lays itself
// out on first use.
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
  MarkLayoutChanged();
}

void TextMesh::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  MarkLayoutChanged();
}

void TextMesh::SetAnchor(TextAnchor a) {
  if (a == anchor_) return;
  anchor_ = a;
  MarkLayoutChanged();
}

void TextMesh::SetFont(std::shared_ptr<Font> font) {
  if (font == font_) return;
  font_ = std::move(font);
  MarkLayoutChanged();
}

void TextMesh::MarkLayoutChanged() {
  dirty_ = true;
  // Without an entry there is nothing to notify; dirty_ alone makes the next bounds() or Prepare
  // lay the text out again.
  if (entry_ == kNoEntry) return;
  if (RenderWorld* w = RenderWorld::Existing()) w->MarkTextChanged(this);
}

void TextMesh::OnEnable() { RenderWorld::Current().AddTextMesh(this); }
void TextMesh::OnDisable() {
  if (RenderWorld* w = RenderWorld::Existing()) w->RemoveTextMesh(this);
}

void TextMesh::Relayout() const {
  quads_.clear();
  dirty_ = false;
  // The placed vertices came from the old quads, so they must go even if neither transform nor
  // colours changed.
  placed_.valid = false;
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

void TextMesh::Place(Color32 fill, Color32 outline) {
  Placed& p = placed_;
  p.vertices.clear();  // capacity kept: a label that changes its number allocates nothing
  const Matrix4& m = transform()->localToWorldMatrix();
  // Outline quads go in first so that the glyphs draw over them. A width of 0.2 gives edge 0.3;
  // beyond 0.45 the floor of 0.05 takes over.
  if (outlineWidth > 0.f) PlaceGlyphs(p.vertices, quads_, m, outline, std::max(0.05f, 0.5f - outlineWidth));
  PlaceGlyphs(p.vertices, quads_, m, fill, 0.5f);
  p.changeCount = transform()->changeCount();
  p.fill = fill;
  p.outline = outline;
  p.outlineWidth = outlineWidth;
  p.valid = true;
  if (p.vertices.empty()) return;
  // Start from a real vertex, as a zero box would stretch to the world origin.
  p.lo = p.hi = p.vertices.front().position;
  for (const UiVertex& v : p.vertices) {
    p.lo = glm::min(p.lo, v.position);
    p.hi = glm::max(p.hi, v.position);
  }
}

bool TextMesh::Prepare(Vector3& lo, Vector3& hi) {
  if (text_.empty()) return false;
  if (dirty_) Relayout();
  if (!laidOutFont_) return false;
  if (!baked_) {  // glyph quads change once the atlas exists (they gain its padding)
    laidOutFont_->atlas();
    baked_ = true;
    Relayout();
  }
  const Color tint = sharedMaterial() ? sharedMaterial()->color() : Color{1, 1, 1, 1};
  auto tinted = [&](Color c) { return Color32::From({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}); };
  const Color32 fill = tinted(color), outline = tinted(outlineColor);
  const Placed& p = placed_;
  // Colours are compared after tinting and rounding to bytes, so a changed material colour also
  // triggers Place, while a change too small to alter a byte does not.
  if (!p.valid || p.changeCount != transform()->changeCount() || p.fill != fill || p.outline != outline ||
      p.outlineWidth != outlineWidth)
    Place(fill, outline);
  lo = p.lo;
  hi = p.hi;
  return !p.vertices.empty();
}

void TextMesh::BuildGeometry(UiDrawData& out, const Frustum* view) {
  Vector3 lo, hi;
  if (!Prepare(lo, hi) || (view && !view->Intersects(lo, hi))) return;
  out.UseTexture(laidOutFont_->atlas().get());
  out.AddQuads(placed_.vertices.data(), placed_.vertices.size() / 4);
}

}  // namespace zv
