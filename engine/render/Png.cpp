/*
 * Writes and reads RGBA pictures through the stb libraries, whose function bodies are compiled
 * here, so no other source file may define the same two IMPLEMENTATION macros.
 */
#include "engine/render/Png.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/core/Debug.h"

namespace zv {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // The size is checked first, since stb reads width * height * 4 bytes from the pointer.
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4 ||
      !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Debug::LogError("cannot write the picture ", path);
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
  int channels = 0;
  // The 4 asks for RGBA whatever the file holds.
  unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data) return false;
  rgba.assign(data, data + size_t(width) * height * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace zv
