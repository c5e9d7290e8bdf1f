#pragma once
// The renderer's view of an interface canvas: a list of textured, coloured
// triangles in one of three places. The UI module builds the triangles (no GL,
// so layout and fill geometry behave the same headless); the renderer draws them.
#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiAtlas.h"

namespace zv {

class Camera;

struct UiVertex {
  Vector3 position;  // pixels for an overlay canvas, world units otherwise
  Vector2 uv;
  Color32 color;
  // 0: the texture is a picture; above 0: the texture's alpha is a distance
  // field (text) and this is the edge drawn (0.5 the glyph, lower an outline).
  float sdfEdge = 0;
};

struct UiBatch {
  const Texture* texture = nullptr;  // null: plain white
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct UiDrawData {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;
  // When set (the renderer sets it), pictures are drawn from their place on its
  // pages, so widgets with different pictures still join one batch.
  UiAtlas* atlas = nullptr;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    uvOffset_ = {0, 0};
    uvScale_ = {1, 1};
  }
  // Starts drawing with `texture` (a new batch when it differs from the last one).
  void UseTexture(const Texture* texture);

 private:
  // Texture coordinates given to the Add calls are moved into the current
  // picture's place: offset + uv * scale.
  Vector2 uvOffset_{0, 0};
  Vector2 uvScale_{1, 1};
  Vector2 Place(Vector2 uv) const { return uvOffset_ + uv * uvScale_; }

 public:
  // Appends a quad (corners counter-clockwise from bottom-left) to the current batch.
  void AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color32 color, float sdfEdge = 0);
  // Appends ready-made quads (four vertices each, as AddQuad makes them) to the current batch.
  void AddQuads(const UiVertex* quadVertices, size_t quadCount);
  // Appends a triangle fan around corners[0].
  void AddFan(const Vector3* corners, const Vector2* uvs, size_t count, Color32 color);
};

class CanvasSource {
 public:
  enum class Space {
    Overlay,  // pixels, drawn over everything after all cameras
    Camera,   // drawn by renderCamera() after its world, over it
    World,    // drawn by every camera that sees its layer, depth-tested
  };
  virtual ~CanvasSource() = default;
  virtual Space space() const = 0;
  virtual Camera* renderCamera() const = 0;
  virtual int sortingOrder() const = 0;
  virtual uint32_t layerBit() const = 0;
  // Fills `out` with this canvas' triangles for the coming frame.
  virtual void BuildDrawData(UiDrawData& out) = 0;
};

}  // namespace zv
