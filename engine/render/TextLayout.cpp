/*
 * Decodes UTF-8, breaks it into lines and places one quad per visible glyph. LayoutText has
 * BreakLines measure the lines in font-size units, then scales them and walks each line again with
 * the same advances and kerning. PlaceGlyphs and AppendGlyphs take such quads through a matrix
 * into vertices. The y axis points up, so later lines have smaller y.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace zv {

uint32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto b = [&](size_t k) { return uint8_t(s[k]); };
  // i must be below s.size() on entry. It moves on by at least one byte even for bad input, so
  // decoding loops end.
  const uint8_t c = b(i++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + size_t(extra) > s.size()) return 0xFFFD;
  // Keeps the payload bits of the lead byte. E2 82 AC has extra = 2 and mask 0x0F, giving 2, then
  // 0x82, then 0x20AC.
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const uint8_t n = b(i);
    // The bad byte is not consumed, so the next call reads it as the start of a character.
    if ((n & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (n & 0x3F);
    ++i;
  }
  return cp;
}

void PlaceGlyphs(std::vector<UiVertex>& out, const std::vector<GlyphQuad>& quads, const Matrix4& m, Color32 color,
                 float edge) {
  for (const GlyphQuad& q : quads) {
    // Corners run from lower left to lower right, upper right and upper left; uv holds the minimum
    // in x, y and the maximum in z, w.
    out.push_back({Vector3(m * Vector4(q.min.x, q.min.y, 0, 1)), {q.uv.x, q.uv.y}, color, edge});
    out.push_back({Vector3(m * Vector4(q.max.x, q.min.y, 0, 1)), {q.uv.z, q.uv.y}, color, edge});
    out.push_back({Vector3(m * Vector4(q.max.x, q.max.y, 0, 1)), {q.uv.z, q.uv.w}, color, edge});
    out.push_back({Vector3(m * Vector4(q.min.x, q.max.y, 0, 1)), {q.uv.x, q.uv.w}, color, edge});
  }
}

void AppendGlyphs(UiDrawData& out, const std::vector<GlyphQuad>& quads, const Matrix4& m, Color32 color, float edge) {
  for (const GlyphQuad& q : quads) {
    const Vector3 corners[4] = {
        Vector3(m * Vector4(q.min.x, q.min.y, 0, 1)), Vector3(m * Vector4(q.max.x, q.min.y, 0, 1)),
        Vector3(m * Vector4(q.max.x, q.max.y, 0, 1)), Vector3(m * Vector4(q.min.x, q.max.y, 0, 1))};
    const Vector2 uvs[4] = {{q.uv.x, q.uv.y}, {q.uv.z, q.uv.y}, {q.uv.z, q.uv.w}, {q.uv.x, q.uv.w}};
    out.AddQuad(corners, uvs, color, edge);
  }
}

namespace {
struct Line {
  size_t begin, end;  // byte range, trailing spaces excluded
  float width;
};

float Advance(const Font& f, uint32_t cp, uint32_t prev) {
  // A prev of 0 marks the start of a line, where there is nothing to kern against.
  return f.GetGlyph(cp).advance + (prev ? f.Kerning(prev, cp) : 0.f);
}

// Breaks text into lines of at most `maxWidth` (in font-size units; <= 0: no limit).
void BreakLines(const Font& f, std::string_view s, float maxWidth, std::vector<Line>& lines) {
  size_t lineStart = 0, i = 0, lastSpace = std::string_view::npos;
  float width = 0, widthAtSpace = 0;
  uint32_t prev = 0;
  while (i < s.size()) {
    const size_t at = i;
    const uint32_t cp = NextCodepoint(s, i);
    if (cp == '\n') {
      lines.push_back({lineStart, at, width});
      lineStart = i;
      width = 0;
      prev = 0;
      lastSpace = std::string_view::npos;
      continue;
    }
    const float w = Advance(f, cp, prev);
    if (cp == ' ') {
      lastSpace = at;
      widthAtSpace = width;
    } else if (maxWidth > 0 && width + w > maxWidth && at > lineStart) {
      // With a limit of 5 and advances of 1, "abc defg" overflows at "e": the line becomes "abc"
      // with width 3, and reading resumes at "d". A space at the very start of the line does not
      // count, as breaking there would give an empty line.
      if (lastSpace != std::string_view::npos && lastSpace > lineStart) {  // break at the last space
        lines.push_back({lineStart, lastSpace, widthAtSpace});
        i = lastSpace + 1;
      } else {  // one long word: break inside it
        // The test at > lineStart leaves at least one character on each such line, so a glyph
        // wider than the limit cannot stall the loop.
        lines.push_back({lineStart, at, width});
        i = at;
      }
      lineStart = i;
      width = 0;
      prev = 0;
      lastSpace = std::string_view::npos;
      continue;
    }
    width += w;
    prev = cp;
  }
  // Runs even for empty text, so there is at least one line and lines.size() - 1 in LayoutText
  // cannot wrap round.
  lines.push_back({lineStart, s.size(), width});
  // Trailing spaces do not count towards a line's width for alignment.
  for (Line& l : lines)
    while (l.end > l.begin && s[l.end - 1] == ' ') {
      l.width -= f.GetGlyph(' ').advance;
      --l.end;
    }
}
}  // namespace

TextLayoutResult LayoutText(const Font& font, std::string_view utf8, const TextSettings& st, const Rect& rect,
                            std::vector<GlyphQuad>* out) {
  TextLayoutResult result;
  const float size = std::max(st.fontSize, 1e-3f);
  // Kept per thread so that its memory is reused; BreakLines only appends, hence the clear.
  thread_local std::vector<Line> lines;
  lines.clear();
  BreakLines(font, utf8, st.wrap ? rect.width / size : 0.f, lines);
  const float lineHeight = (1.f + font.lineGap()) * st.lineSpacing;  // font-size units
  result.lines = int(lines.size());
  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  // The last line counts as 1 font size whatever the spacing: 3 lines at line height 1.2 and size
  // 10 give (2 * 1.2 + 1) * 10 = 34.
  result.size = {widest * size, (float(lines.size() - 1) * lineHeight + 1.f) * size};
  // With no output list the call only measures; rect still sets the wrap width.
  if (!out) return result;

  // Alignment counts row by row from the top left: 5 gives column 2 (right) and row 1 (middle).
  const int column = int(st.alignment) % 3, row = int(st.alignment) / 3;
  const float blockHeight = result.size.y;
  // y of the block's top edge in the rectangle.
  const float top = row == 0   ? rect.yMax()
                    : row == 1 ? rect.center().y + blockHeight * 0.5f
                               : rect.yMin() + blockHeight;
  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& l = lines[n];
    const float lineWidth = l.width * size;
    float x = column == 0 ? rect.xMin() : column == 1 ? rect.center().x - lineWidth * 0.5f : rect.xMax() - lineWidth;
    // With top 100, size 10, ascent 0.8 and line height 1.2, the second line's baseline is 100 -
    // (1.2 + 0.8) * 10 = 80.
    const float baseline = top - (float(n) * lineHeight + font.ascent()) * size;
    uint32_t prev = 0;
    for (size_t i = l.begin; i < l.end;) {
      const uint32_t cp = NextCodepoint(utf8, i);
      if (prev) x += font.Kerning(prev, cp) * size;
      const Font::Glyph& g = font.GetGlyph(cp);
      if (cp != ' ' && g.max.x > g.min.x)
        out->push_back(
            {{x + g.min.x * size, baseline + g.min.y * size}, {x + g.max.x * size, baseline + g.max.y * size}, g.uv});
      // Spaces and glyphs without an outline add no quad but still move x on.
      x += g.advance * size;
      prev = cp;
    }
  }
  return result;
}

}  // namespace zv
