#pragma once
// PerfOverlay: the developer overlay that shows where a frame goes. A graph of
// the last three seconds of frames, each column split into the runtime's stages
// in their colours, and the figures of the last second: frame time, each
// stage's mean, draw calls and triangles, live objects, awake physics bodies,
// allocations in the last frame and saves in the last second.
//
// It costs nothing while hidden: the frame profiler keeps its history only
// while the overlay is shown, and a hidden overlay gets no Update.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FrameProfiler.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace zv {

class PerfOverlay : public Component {
 public:
  static constexpr int kGraphFrames = 180;  // three seconds at 60 frames a second
  static constexpr int kGraphHeight = 64;   // pixels of the graph's picture
  // The colour of each stage in the graph and its label.
  static const std::array<Color, kFrameStageCount>& StageColors();

  Ref<RawImage> graph;
  Ref<Text> summary;  // frame time, draws, objects, bodies, allocations, saves
  std::array<Ref<Text>, kFrameStageCount> stageLabels;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The graph's top in milliseconds: the next of 0.25, 0.5, 1, 2, 4, 8, 16, 33 or
  // 66 ms at or above the slowest frame shown.
  static float GraphScaleMs(float slowestMs);

 private:
  void DrawGraph(const FrameProfiler& p);
  void WriteFigures(const FrameProfiler& p);

  std::shared_ptr<Texture2D> picture_;
  int framesToFigures_ = 0;
  float scaleMs_ = 1;
};

}  // namespace zv
