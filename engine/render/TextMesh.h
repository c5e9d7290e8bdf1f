#pragma once
// TextMesh: a text label standing in the world (prices on signs, the progress
// of a monument), in the object's x-y plane, readable from a camera looking
// along +z. Sizes are world units; the label is laid out again only when its
// text or settings change, and its world-space quads are made again only when
// it moved or its colours changed: a label that stands still costs a copy of
// its vertices when in view and a box test when not.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CanvasSource.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace zv {

class TextMesh : public Renderer {
 public:
  TextMesh() = default;
  TextMesh(const TextMesh& other);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Line height in world units.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  // Which point of the text block sits on the object's origin.
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a);
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font);
  Color color{1, 1, 1, 1};
  // An outline around the glyphs; width 0..0.4 of the glyph's stroke space.
  Color outlineColor{0, 0, 0, 0.85f};
  float outlineWidth = 0.f;

  Bounds bounds() const override;
  void OnEnable() override;
  void OnDisable() override;

  // Appends the label's triangles in world space; nothing when `view` is given
  // and the label lies outside it.
  void BuildGeometry(UiDrawData& out, const Frustum* view = nullptr);
  // Brings the world-space quads up to date; false when the label shows nothing.
  // `lo`, `hi`: their world box.
  bool Prepare(Vector3& lo, Vector3& hi);

 private:
  static constexpr uint32_t kNoEntry = ~0u;
  friend class RenderWorld;
  void MarkLayoutChanged();
  void Relayout() const;
  std::string text_;
  float fontSize_ = 1.f;
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  std::shared_ptr<Font> font_;
  // Layout cache, refreshed on use when the text or its settings changed.
  mutable std::shared_ptr<Font> laidOutFont_;
  mutable std::vector<GlyphQuad> quads_;
  mutable bool dirty_ = true;
  bool baked_ = false;  // laid out after the atlas was baked
  // World-space vertices (outline quads, then glyph quads) and their box, with
  // what they were made from.
  struct Placed {
    std::vector<UiVertex> vertices;
    Vector3 lo{0, 0, 0}, hi{0, 0, 0};
    uint32_t changeCount = 0;
    Color32 fill{}, outline{};
    float outlineWidth = 0;
    bool valid = false;
  };
  void Place(Color32 fill, Color32 outline);
  mutable Placed placed_;      // made invalid by a new layout
  uint32_t entry_ = kNoEntry;  // in the render world's label list while enabled (not copied)
};

}  // namespace zv
