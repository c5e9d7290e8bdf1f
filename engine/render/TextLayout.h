#pragma once
// Lays text out in a rectangle: lines broken at '\n' and, when wrapping, at
// spaces; each line aligned left, centre or right; the block aligned top,
// middle or bottom. Used by the interface's Text and by world labels.
#include <string_view>
#include <vector>

#include "engine/render/CanvasSource.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace zv {

// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextSettings {
  float fontSize = 14;  // line height in the rectangle's units
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.f;
  bool wrap = true;  // break lines that are wider than the rectangle
};

struct GlyphQuad {
  Vector2 min, max;  // corners in the rectangle's space
  Vector4 uv;        // (u0, v0, u1, v1) in the font atlas
};

struct TextLayoutResult {
  Vector2 size{0, 0};  // width of the widest line, height of the block
  int lines = 0;
};

// Lays `utf8` out inside `rect`; appends one quad per visible glyph to `out`
// (may be null when only the size is wanted).
TextLayoutResult LayoutText(const Font& font, std::string_view utf8, const TextSettings& settings, const Rect& rect,
                            std::vector<GlyphQuad>* out);

// Appends laid-out glyphs placed by `toWorld`, drawn at distance edge `edge`
// (0.5 the glyph itself, lower an outline around it).
void AppendGlyphs(UiDrawData& out, const std::vector<GlyphQuad>& quads, const Matrix4& toWorld, Color32 color,
                  float edge);

// The same quads as world-space vertices, four per glyph (for a label that keeps them).
void PlaceGlyphs(std::vector<UiVertex>& out, const std::vector<GlyphQuad>& quads, const Matrix4& toWorld, Color32 color,
                 float edge);

// The next code point of `s` from `i` (advancing `i`); bad bytes read as U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& i);

}  // namespace zv
