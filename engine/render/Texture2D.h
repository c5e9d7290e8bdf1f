#pragma once
// Texture2D: an RGBA picture (8 bits a channel) made or changed on the CPU.
// Sprites and procedural art (rounded panels, stars, the font atlas) live here.
// Call Apply() after changing pixels so that the renderer uploads them again.
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Texture.h"

namespace zv {

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
  static Color32 From(const Color& c);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

class Texture2D : public Texture {
 public:
  // A picture of `width` x `height` pixels, all transparent black.
  Texture2D(int width, int height);

  static std::shared_ptr<Texture2D> Create(int width, int height) { return std::make_shared<Texture2D>(width, height); }
  // A shared 4 x 4 opaque white picture: what untextured widgets and materials sample.
  static std::shared_ptr<Texture2D> whiteTexture();

  // Pixel (x, y), origin bottom-left; out-of-range reads give transparent black.
  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  // Out-of-range writes are ignored.
  void SetPixel32(int x, int y, Color32 c);
  void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Color32::From(c)); }
  // Fills every pixel.
  void Fill(Color32 c);
  // Marks the pixels changed (the renderer uploads them before the next draw).
  void Apply() { Touch(); }

  // Rows from the bottom, 4 bytes a pixel.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& mutablePixels() { return pixels_; }

 private:
  std::vector<uint8_t> pixels_;
};

}  // namespace zv
