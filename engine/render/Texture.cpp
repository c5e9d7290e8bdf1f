/*
 * Keeps texture sizes at least 1 x 1 and numbers textures from an atomic counter that starts at 1.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace zv {
namespace {
std::atomic<uint64_t> g_nextUid{1};
}

Texture::Texture(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)), uid_(g_nextUid++) {}

void Texture::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  Touch();
}

}  // namespace zv
