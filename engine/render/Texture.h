#pragma once
// Texture: the base of every picture the renderer can sample (pixel textures
// made on the CPU, and render targets that cameras draw into). The renderer
// keeps the GPU copy; this side is plain data, so headless runs need no GL.
#include <cstdint>

namespace zv {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture {
 public:
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  // Unique for the process; the renderer's GPU cache is keyed by it.
  uint64_t uid() const { return uid_; }
  // Grows whenever the pixels change, so the renderer knows to upload again.
  uint32_t version() const { return version_; }

 protected:
  void Resize(int width, int height);
  void Touch() { ++version_; }

 private:
  int width_, height_;
  uint64_t uid_;
  uint32_t version_ = 1;
};

}  // namespace zv
