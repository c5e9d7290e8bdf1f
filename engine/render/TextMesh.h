#pragma once
// TextMesh: a text label standing in the world (prices on signs, the progress
// of a monument), in the object's x-y plane, readable from a camera looking
// along +z. Sizes are world units; the label is laid out again only when its
// text or settings change.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CanvasSource.h"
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

  // Appends the label's triangles in world space.
  void BuildGeometry(UiDrawData& out);

 private:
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
};

}  // namespace zv
