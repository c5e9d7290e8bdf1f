/*
 * Reads a TrueType face through stb_truetype, answers metric queries in units of the font size and
 * packs a signed-distance atlas. Load sets up the face data and the scale that the other methods
 * depend on. Measure caches a glyph record per code point on demand; Bake, run by the first
 * atlas() call, overwrites the records of the atlas's code points with padded quads and texture
 * coordinates. Text can thus be measured without an atlas, but glyphs meant for drawing must be
 * fetched after atlas().
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <optional>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"

namespace zv {
namespace {
// Atlas baking: glyphs at kBakePixels tall with room for the distance field.
constexpr float kBakePixels = 40.f;
// The stored distance falls by 128 / 5 = 25.6 per pixel, so a texel 5 pixels outside the outline
// reads 0 and the padding holds the whole outer ramp.
constexpr int kPadding = 5;
constexpr int kAtlasWidth = 1024;
constexpr unsigned char kOnEdge = 128;
constexpr float kDistanceScale = 128.f / kPadding;

std::vector<uint32_t> AtlasCodepoints() {
  std::vector<uint32_t> cps;
  for (uint32_t c = 32; c < 127; ++c) cps.push_back(c);
  for (uint32_t c = 160; c < 256; ++c) cps.push_back(c);
  for (uint32_t c : {0x2026u, 0x2022u, 0x20ACu, 0x2190u, 0x2191u, 0x2192u, 0x2193u, 0x2605u, 0x2713u, 0x221Eu})
    cps.push_back(c);
  return cps;
}
}  // namespace

// Defined here because deleting info_ needs the complete stbtt_fontinfo, which the header only
// declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
  const std::optional<std::string> bytes = Platform::ReadAsset(path);
  if (!bytes) {
    Debug::LogError("Font: cannot read ", path);
    return nullptr;
  }
  std::shared_ptr<Font> f(new Font());
  // stbtt_fontinfo keeps a pointer into these bytes and copies nothing, so data_ must stay
  // unchanged for as long as info_ is used.
  f->data_.assign(bytes->begin(), bytes->end());
  f->info_ = std::make_unique<stbtt_fontinfo>();
  if (f->data_.empty() ||
      !stbtt_InitFont(f->info_.get(), f->data_.data(), stbtt_GetFontOffsetForIndex(f->data_.data(), 0))) {
    Debug::LogError("Font: ", path, " is not a TrueType font");
    return nullptr;
  }
  f->name_ = path.substr(path.find_last_of('/') + 1);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(f->info_.get(), &ascent, &descent, &gap);
  // One font-size unit spans ascent to descent, as pixel heights usually do.
  f->scale_ = 1.f / float(std::max(1, ascent - descent));
  f->ascent_ = float(ascent) * f->scale_;
  f->descent_ = float(descent) * f->scale_;
  f->lineGap_ = float(gap) * f->scale_;
  return f;
}

// The static keeps the result of the first call, a null one included, so a failed load is not
// tried again.
std::shared_ptr<Font> Font::Default() {
  static const std::shared_ptr<Font> f = Load(Resources::AssetPath("fonts/DejaVuSans.ttf"));
  return f;
}

std::shared_ptr<Font> Font::DefaultBold() {
  static const std::shared_ptr<Font> f = Load(Resources::AssetPath("fonts/DejaVuSans-Bold.ttf"));
  return f;
}

const Font::Glyph& Font::Measure(uint32_t cp) const {
  if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
  const int index = stbtt_FindGlyphIndex(info_.get(), int(cp));
  // Glyph index 0 means the face lacks the code point. '?' itself is let through, or a face
  // without it would recurse without end.
  if (index == 0 && cp != '?') return glyphs_[cp] = Measure('?');
  Glyph g;
  int advance = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(info_.get(), index, &advance, &lsb);
  g.advance = float(advance) * scale_;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBox(info_.get(), index, &x0, &y0, &x1, &y1);
  g.min = Vector2(float(x0), float(y0)) * scale_;
  g.max = Vector2(float(x1), float(y1)) * scale_;
  return glyphs_[cp] = g;
}

const Font::Glyph& Font::GetGlyph(uint32_t cp) const { return Measure(cp); }

float Font::Kerning(uint32_t left, uint32_t right) const {
  return float(stbtt_GetCodepointKernAdvance(info_.get(), int(left), int(right))) * scale_;
}

const std::shared_ptr<Texture2D>& Font::atlas() {
  if (!atlas_) Bake();
  return atlas_;
}

void Font::Bake() {
  struct Cell {
    uint32_t cp;
    unsigned char* sdf;
    int w, h, xoff, yoff;
  };
  const float pixelScale = kBakePixels * scale_;
  std::vector<Cell> cells;
  for (uint32_t cp : AtlasCodepoints()) {
    if (cp != '?' && stbtt_FindGlyphIndex(info_.get(), int(cp)) == 0) continue;
    Cell c{cp, nullptr, 0, 0, 0, 0};
    // A blank glyph such as the space gives a null bitmap and keeps the zero size set above, so
    // the copy loop below does nothing for it.
    c.sdf = stbtt_GetCodepointSDF(info_.get(), pixelScale, int(cp), kPadding, kOnEdge, kDistanceScale, &c.w, &c.h,
                                  &c.xoff, &c.yoff);
    cells.push_back(c);
  }
  // Shelf packing, tallest first.
  std::vector<size_t> order(cells.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return cells[a].h > cells[b].h; });
  std::vector<Vector2> at(cells.size());
  int x = 1, y = 1, shelf = 0;
  for (size_t i : order) {
    // A cell 30 wide at x = 1000 would need 1031 columns, so it opens a new shelf. The one-texel
    // gaps keep neighbours out of filtered samples.
    if (x + cells[i].w + 1 > kAtlasWidth) {
      x = 1;
      y += shelf + 1;
      shelf = 0;
    }
    at[i] = {float(x), float(y)};
    x += cells[i].w + 1;
    shelf = std::max(shelf, cells[i].h);
  }
  int height = 64;
  while (height < y + shelf + 1) height *= 2;
  atlas_ = std::make_shared<Texture2D>(kAtlasWidth, height);
  std::vector<uint8_t>& px = atlas_->mutablePixels();
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    const int ax = int(at[i].x), ay = int(at[i].y);
    // The SDF comes top row first; the atlas keeps rows from the bottom.
    for (int row = 0; row < c.h; ++row)
      for (int col = 0; col < c.w; ++col) {
        uint8_t* p = &px[(size_t(ay + (c.h - 1 - row)) * kAtlasWidth + size_t(ax + col)) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = c.sdf[row * c.w + col];
      }
    // Measure supplies the advance; its tight box is then replaced by the larger cell, padding
    // included.
    Glyph g = Measure(c.cp);
    // The cell's quad in font-size units around the pen (y up).
    g.min = {float(c.xoff) / kBakePixels, float(-(c.yoff + c.h)) / kBakePixels};
    // yoff counts downwards from the baseline: yoff = -30 with h = 40 gives min.y = -0.25 and
    // max.y = 0.75.
    g.max = {float(c.xoff + c.w) / kBakePixels, float(-c.yoff) / kBakePixels};
    g.uv = {float(ax) / kAtlasWidth, float(ay) / height, float(ax + c.w) / kAtlasWidth, float(ay + c.h) / height};
    g.inAtlas = c.w > 0 && c.h > 0;
    glyphs_[c.cp] = g;
    stbtt_FreeSDF(c.sdf, nullptr);
  }
  atlas_->Apply();
}

}  // namespace zv
