/*
 * Collects interface triangles into one vertex and one index list, cut into batches by texture.
 * UseTexture picks the batch and the placement of texture coordinates, and the Add calls after it
 * append to the last batch. Each batch's indices stay contiguous because only the last one grows.
 */
#include "engine/render/CanvasSource.h"

namespace zv {

void UiDrawData::UseTexture(const Texture* texture) {
  if (atlas) {
    const UiAtlas::Place place = atlas->Find(texture);
    texture = place.texture;
    // Stored before the early return below: two pictures on one page can share a batch yet need
    // different placements.
    uvOffset_ = place.offset;
    uvScale_ = place.scale;
  }
  if (!batches.empty() && batches.back().texture == texture) return;
  // A batch that has drawn nothing is given the new texture, so no empty one is left behind.
  if (!batches.empty() && batches.back().indexCount == 0) {
    batches.back().texture = texture;
    return;
  }
  batches.push_back({texture, uint32_t(indices.size()), 0});
}

void UiDrawData::AddQuad(const Vector3 (&c)[4], const Vector2 (&uv)[4], Color32 color, float sdfEdge) {
  // A quad added before any UseTexture gets a plain white batch.
  if (batches.empty()) UseTexture(nullptr);
  const uint32_t base = uint32_t(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({c[i], Place(uv[i]), color, sdfEdge});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  batches.back().indexCount += 6;
}

void UiDrawData::AddQuads(const UiVertex* v, size_t quadCount) {
  if (!quadCount) return;
  if (batches.empty()) UseTexture(nullptr);
  uint32_t base = uint32_t(vertices.size());
  const size_t first = vertices.size();
  vertices.insert(vertices.end(), v, v + quadCount * 4);
  // Moves only the vertices just added; earlier ones are already in place.
  if (uvScale_ != Vector2(1, 1) || uvOffset_ != Vector2(0, 0))
    for (size_t i = first; i < vertices.size(); ++i) vertices[i].uv = Place(vertices[i].uv);
  for (size_t q = 0; q < quadCount; ++q, base += 4)
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  batches.back().indexCount += uint32_t(quadCount * 6);
}

void UiDrawData::AddFan(const Vector3* c, const Vector2* uv, size_t count, Color32 color) {
  if (count < 3) return;
  if (batches.empty()) UseTexture(nullptr);
  const uint32_t base = uint32_t(vertices.size());
  for (size_t i = 0; i < count; ++i) vertices.push_back({c[i], Place(uv[i]), color, 0});
  // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, which makes nine indices.
  for (uint32_t i = 1; i + 1 < count; ++i) {
    indices.push_back(base);
    indices.push_back(base + i);
    indices.push_back(base + i + 1);
  }
  batches.back().indexCount += uint32_t((count - 2) * 3);
}

}  // namespace zv
