#pragma once
// Text: a label in an interface rectangle, in the game's font (or a bold one),
// aligned in nine ways, wrapped at the rectangle's width or left to overflow,
// with an optional outline. It is laid out again only when something changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace zv {

class Text : public Graphic {
 public:
  enum class FontStyle { Normal, Bold };
  enum class Overflow { Wrap, Overflow };

  Text() = default;
  Text(const Text& o);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Line height in canvas units.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s);
  // A font of its own; by default the game's font in the chosen style.
  void SetFont(std::shared_ptr<Font> font);
  const Font* font() const;
  Overflow horizontalOverflow = Overflow::Wrap;
  float lineSpacing = 1.f;
  // Outline: width 0 (none) to about 0.3 of a stroke.
  Color outlineColor{0.1f, 0.1f, 0.15f, 0.9f};
  float outlineWidth = 0.f;

  // Size the text needs (the widest line, and every line), in canvas units.
  Vector2 preferredSize() const;
  float preferredWidth() const { return preferredSize().x; }
  float preferredHeight() const { return preferredSize().y; }

  void Populate(UiDrawData& out, const Matrix4& toWorld, float alpha) override;

 private:
  TextSettings Settings() const;
  std::string text_;
  float fontSize_ = 28.f;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  FontStyle fontStyle_ = FontStyle::Normal;
  std::shared_ptr<Font> font_;
  // Layout cache: valid while the text, settings and rectangle stay the same.
  std::vector<GlyphQuad> quads_;
  Rect laidOutIn_{0, 0, -1, -1};
  bool dirty_ = true;
  bool baked_ = false;
};

}  // namespace zv
