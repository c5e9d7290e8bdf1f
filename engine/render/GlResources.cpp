/*
 * Keeps GPU copies of meshes, textures and render targets, looked up by uid and made when first
 * asked for. A mesh or texture is uploaded again when its version differs from the stored one, a
 * target reallocated when its size does. Each lookup stamps its entry with the current frame, and
 * that stamp decides what is freed later. Lookups and freeing make GL calls, so the context that
 * owns the names must be current; Forget() makes none.
 */
#include <cstddef>
#include <vector>

#include "engine/render/GlInternal.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace zv::gl {
namespace {
// Frames an unused GPU copy is kept before it is freed.
constexpr uint64_t kKeepFrames = 240;

// Works on whichever texture is bound to GL_TEXTURE_2D, so callers bind first. Neither filter uses
// mipmaps, since only level 0 is uploaded.
void ApplySampling(const zv::Texture& t) {
  const GLint filter = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = t.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
}  // namespace

const Resources::GpuMesh& Resources::Mesh(const zv::Mesh& mesh) {
  GpuMesh& g = meshes_[mesh.uid()];
  g.lastUsed = frame_;
  if (g.version == mesh.version()) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  // The vertex array records the index buffer binding and the attribute pointers, so it is bound
  // before them and unbound before other code can bind an index buffer.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // These advance once per instance instead of once per vertex. No pointer is set for them here,
  // so a draw must first point them at its instance data.
  for (GLuint a = kInstanceWorld; a <= kInstanceUvRect; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  g.version = mesh.version();
  g.indexCount = GLsizei(mesh.indices.size());
  return g;
}

GLuint Resources::Texture(const zv::Texture* texture) {
  if (!texture) {
    if (!white_) {
      const uint8_t px[4] = {255, 255, 255, 255};
      glGenTextures(1, &white_);
      glBindTexture(GL_TEXTURE_2D, white_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
      // The default minifying filter wants mipmaps; without this line the one-level texture would
      // be incomplete and not show white.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
  }
  if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) return Target(*rt).color;
  // Whatever is not a RenderTexture is taken to be a Texture2D, so a new kind of texture needs its
  // own branch above.
  const auto* t2 = static_cast<const Texture2D*>(texture);
  GpuTexture& g = textures_[texture->uid()];
  g.lastUsed = frame_;
  if (g.version == texture->version()) return g.id;
  if (!g.id) glGenTextures(1, &g.id);
  glBindTexture(GL_TEXTURE_2D, g.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t2->pixels().data());
  ApplySampling(*texture);
  g.version = texture->version();
  return g.id;
}

const Resources::GpuTarget& Resources::Target(const RenderTexture& rt) {
  GpuTarget& g = targets_[rt.uid()];
  g.lastUsed = frame_;
  if (g.fbo && g.width == rt.width() && g.height == rt.height()) return g;
  if (!g.fbo) {
    glGenFramebuffers(1, &g.fbo);
    glGenTextures(1, &g.color);
    glGenRenderbuffers(1, &g.depth);
  }
  g.width = rt.width();
  g.height = rt.height();
  glBindTexture(GL_TEXTURE_2D, g.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  ApplySampling(rt);
  glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, g.width, g.height);
  // Texture() can lead here in the middle of a pass, so the caller's framebuffer is put back after
  // the attachments are made.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  return g;
}

// With every frame passed in, a mesh last used at frame 10 survives the sweep at 240 (230 frames
// old) and goes at 300.
void Resources::NextFrame(uint64_t frame) {
  frame_ = frame;
  if (frame % 60 == 0) Sweep(false);
}

void Resources::Sweep(bool all) {
  auto stale = [&](uint64_t lastUsed) { return all || frame_ - lastUsed >= kKeepFrames; };
  std::erase_if(meshes_, [&](auto& kv) {
    const GpuMesh& g = kv.second;
    if (!stale(g.lastUsed)) return false;
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
    return true;
  });
  std::erase_if(textures_, [&](auto& kv) {
    if (!stale(kv.second.lastUsed)) return false;
    glDeleteTextures(1, &kv.second.id);
    return true;
  });
  std::erase_if(targets_, [&](auto& kv) {
    const GpuTarget& g = kv.second;
    if (!stale(g.lastUsed)) return false;
    glDeleteFramebuffers(1, &g.fbo);
    glDeleteTextures(1, &g.color);
    glDeleteRenderbuffers(1, &g.depth);
    return true;
  });
}

// Keeps what carries the current frame's stamp, so call it before NextFrame() moves the number on.
// Targets stay, because Target() could bring back only blank storage, not the picture.
void Resources::Trim() {
  std::erase_if(meshes_, [&](auto& kv) {
    const GpuMesh& g = kv.second;
    if (g.lastUsed == frame_) return false;
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
    return true;
  });
  std::erase_if(textures_, [&](auto& kv) {
    if (kv.second.lastUsed == frame_) return false;
    glDeleteTextures(1, &kv.second.id);
    return true;
  });
}

// Names from a lost context mean nothing in the new one, where deleting them could free unrelated
// objects that were given the same numbers.
void Resources::Forget() {
  meshes_.clear();
  textures_.clear();
  targets_.clear();
  white_ = 0;
}

void Resources::Release() {
  Sweep(true);
  if (white_) glDeleteTextures(1, &white_);
  white_ = 0;
}

}  // namespace zv::gl
