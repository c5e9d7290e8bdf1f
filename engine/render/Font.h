#pragma once
// Font: a TrueType face (stb_truetype) with a signed-distance atlas, so text
// stays crisp at every size and can carry an outline. Metrics come straight
// from the face; the atlas (printable Latin-1 and a few symbols) is baked the
// first time the renderer asks for it, so headless runs never pay for it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"

struct stbtt_fontinfo;

namespace zv {

class Font {
 public:
  struct Glyph {
    float advance = 0;       // pen advance, in units of the font size
    Vector2 min{0, 0};       // quad corners relative to the pen on the baseline,
    Vector2 max{0, 0};       //   in units of the font size
    Vector4 uv{0, 0, 0, 0};  // (u0, v0, u1, v1) in the atlas
    bool inAtlas = false;
  };

  // The face in the TrueType file at `path`, or null with an error line.
  static std::shared_ptr<Font> Load(const std::string& path);
  // The game's fonts, from the assets folder (null with an error line if missing).
  static std::shared_ptr<Font> Default();
  static std::shared_ptr<Font> DefaultBold();
  ~Font();

  const std::string& name() const { return name_; }
  // Distances from the baseline, in units of the font size (ascent > 0 > descent).
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineGap() const { return lineGap_; }
  // The glyph of a code point (the atlas fields are filled once it is baked);
  // unknown code points give the glyph of '?'.
  const Glyph& GetGlyph(uint32_t codepoint) const;
  float Kerning(uint32_t left, uint32_t right) const;

  // The distance atlas (alpha: 0.5 on the glyph edge), baked on first call.
  const std::shared_ptr<Texture2D>& atlas();

 private:
  Font() = default;
  const Glyph& Measure(uint32_t codepoint) const;
  void Bake();

  std::string name_;
  std::vector<uint8_t> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  float scale_ = 0;  // face units to one font-size unit
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  mutable std::unordered_map<uint32_t, Glyph> glyphs_;
  std::shared_ptr<Texture2D> atlas_;
};

}  // namespace zv
