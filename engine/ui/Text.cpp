/*
 * Lays out a string into glyph quads and draws them, with an optional outline beneath. The quads
 * are cached: the setters mark them dirty, and Populate lays them out again only when they are
 * dirty or the rectangle has changed. Measuring uses the same layout settings but leaves the cache
 * alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace zv {

// The cached quads and their state are not copied but start at their defaults, as in a new Text.
Text::Text(const Text& o)
    : Graphic(o),
      horizontalOverflow(o.horizontalOverflow),
      lineSpacing(o.lineSpacing),
      outlineColor(o.outlineColor),
      outlineWidth(o.outlineWidth),
      text_(o.text_),
      fontSize_(o.fontSize_),
      alignment_(o.alignment_),
      fontStyle_(o.fontStyle_),
      font_(o.font_) {}

void Text::SetText(std::string text) {
  // Setting the same string again, even every frame, costs no new layout.
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void Text::SetFontSize(float size) {
  fontSize_ = size;
  dirty_ = true;
}

void Text::SetAlignment(TextAnchor a) {
  alignment_ = a;
  dirty_ = true;
}

void Text::SetFontStyle(FontStyle s) {
  fontStyle_ = s;
  dirty_ = true;
}

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  dirty_ = true;
}

const Font* Text::font() const {
  // A font set explicitly wins, so the bold style picks a font only when none is set.
  if (font_) return font_.get();
  return (fontStyle_ == FontStyle::Bold ? Font::DefaultBold() : Font::Default()).get();
}

TextSettings Text::Settings() const {
  TextSettings st;
  st.fontSize = fontSize_;
  st.alignment = alignment_;
  st.lineSpacing = lineSpacing;
  st.wrap = horizontalOverflow == Overflow::Wrap;
  return st;
}

Vector2 Text::preferredSize() const {
  const Font* f = font();
  if (!f) return {0, 0};
  TextSettings st = Settings();
  // Measures the unwrapped text, and the null output means that no quads are collected.
  st.wrap = false;
  return LayoutText(*f, text_, st, {0, 0, 0, 0}, nullptr).size;
}

void Text::Populate(UiDrawData& out, const Matrix4& m, float alpha) {
  const RectTransform* rt = rectTransform();
  Font* f = const_cast<Font*>(font());
  if (!rt || !f || text_.empty()) return;
  const Color32 c = DrawColor(alpha);
  if (c.a == 0) return;
  const std::shared_ptr<Texture2D>& atlas = f->atlas();
  if (!baked_) {  // glyph quads change once the atlas exists
    baked_ = true;
    dirty_ = true;
  }
  const Rect r = rt->rect();
  if (dirty_ || r != laidOutIn_) {
    quads_.clear();
    LayoutText(*f, text_, Settings(), r, &quads_);
    laidOutIn_ = r;
    dirty_ = false;
  }
  out.UseTexture(atlas.get());
  if (outlineWidth > 0.f) {
    Color32 oc = Color32::From(outlineColor);
    // The outline fades with the text: alpha 200 under a text alpha of 128 becomes 100.
    oc.a = uint8_t(float(oc.a) * float(c.a) / 255.f);
    // Added before the text so that the text covers it; a width of 0.2 passes 0.3, and widths
    // above 0.45 stop at 0.05.
    AppendGlyphs(out, quads_, m, oc, std::max(0.05f, 0.5f - outlineWidth));
  }
  AppendGlyphs(out, quads_, m, c, 0.5f);
}

}  // namespace zv
