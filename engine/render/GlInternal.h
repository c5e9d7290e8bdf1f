#pragma once
// Private to the renderer's GL files: the compiled programs and the GPU copies
// of meshes, textures and render targets. Nothing outside engine/render
// includes this header (it pulls in the GLES 3.0 API).
#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/Shader.h"

namespace zv {

class Mesh;
class Texture;
class RenderTexture;

namespace gl {

// Vertex attribute slots shared by every program.
enum Attrib : GLuint {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kInstanceWorld = 3,  // 3..6: the columns of the world matrix
  kInstanceColor = 7,
  kInstanceUvRect = 8,
  kUiColor = 1,  // UI vertices: position, colour, uv, edge
  kUiEdge = 3,
};

// One compiled program and the places of its uniforms (-1 when unused).
struct Program {
  GLuint id = 0;
  GLint viewProj = -1, color = -1, texST = -1, tex = -1, mode = -1;
  GLint sunDir = -1, sunColor = -1, ambSky = -1, ambGround = -1, eye = -1, fogColor = -1, fog = -1, depthCut = -1;
  GLint arc = -1, backColor = -1, innerRadius = -1;
  GLint skyTop = -1, skyHorizon = -1, invViewProj = -1;
};

struct Programs {
  Program mesh;  // lit and unlit instanced meshes (mode uniform)
  Program ring;
  Program sprite;  // sprites and particles, blended or added
  Program ui;      // interface triangles, trails and text
  Program sky;
  bool Build();
  void Release();
  // Drops every program name without deleting it: the context that made them is gone.
  void Forget() { *this = {}; }
};

// GPU copies, keyed by the object's process-wide uid. An entry not used for a
// while is freed (the object may be long gone).
class Resources {
 public:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint32_t version = 0;
    GLsizei indexCount = 0;
    uint64_t lastUsed = 0;
  };
  struct GpuTexture {
    GLuint id = 0;
    uint32_t version = 0;
    uint64_t lastUsed = 0;
  };
  struct GpuTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };

  // The mesh's vertex array (uploaded or re-uploaded as needed); instance
  // attributes are pointed at `instanceBuffer` by the caller.
  const GpuMesh& Mesh(const zv::Mesh& mesh);
  // The texture to sample for `texture` (a render target's colour, or pixels).
  GLuint Texture(const zv::Texture* texture);
  const GpuTarget& Target(const RenderTexture& rt);
  void NextFrame(uint64_t frame);
  void Release();
  // Frees the GPU copies of meshes and textures the last frame did not draw
  // (memory is short; they upload again when next drawn).
  void Trim();
  // Drops every GL name without deleting it (the context that made them is
  // gone); the next frame uploads again from the meshes' and textures' CPU copies.
  void Forget();

 private:
  void Sweep(bool all);
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
  std::unordered_map<uint64_t, GpuTarget> targets_;
  GLuint white_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace gl
}  // namespace zv
