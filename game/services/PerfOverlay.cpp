/*
 * Draws the frame-time graph and writes the figures of the developer overlay from the frame
 * profiler's history. OnEnable turns that history on and OnDisable turns it off, so Update has
 * samples to read while the overlay is shown. The graph is redrawn every frame, the text once in
 * 15 frames. DrawGraph runs first because it sets scaleMs_, which WriteFigures prints.
 */
#include "game/services/PerfOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace zv {
namespace {
constexpr int kFramesPerFigures = 15;  // the figures change four times a second
// Counted in frames: 60 samples are one second at 60 frames a second, but two seconds at 30.
constexpr size_t kLastSecond = 60;
constexpr Color32 kBackground{10, 12, 24, 170};
constexpr Color32 kBudgetLine{255, 255, 255, 120};
constexpr float kBudgetMs = 0.5f;  // a frame's budget for game logic and physics

FrameProfiler* Profiler() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->profiler() : nullptr;
}

// Shortens large counts: 9999 stays "9999", 12345 becomes "12.3k" and 2500000 becomes "2.5m". The
// unit is chosen before rounding, so 999960 reads "1000.0k".
std::string Thousands(double n) {
  char text[32];
  if (n >= 1e6)
    std::snprintf(text, sizeof text, "%.1fm", n / 1e6);
  else if (n >= 1e4)
    std::snprintf(text, sizeof text, "%.1fk", n / 1e3);
  else
    std::snprintf(text, sizeof text, "%.0f", n);
  return text;
}
}  // namespace

const std::array<Color, kFrameStageCount>& PerfOverlay::StageColors() {
  static const std::array<Color, kFrameStageCount> colors = {{
      {0.65f, 0.65f, 0.7f, 1},  // input
      {1.0f, 0.55f, 0.15f, 1},  // physics
      {0.3f, 0.6f, 1.0f, 1},    // hooks
      {0.75f, 0.4f, 1.0f, 1},   // routines and tweens
      {0.35f, 0.9f, 0.4f, 1},   // animation
      {1.0f, 0.9f, 0.25f, 1},   // render preparation
      {1.0f, 0.3f, 0.3f, 1},    // draw
  }};
  return colors;
}

// Fixed steps keep the scale from shifting with every small change: 3.2 ms gives 4, and so does
// exactly 4. Frames above 66 ms are cut off at the top.
float PerfOverlay::GraphScaleMs(float slowestMs) {
  for (float top : {0.25f, 0.5f, 1.f, 2.f, 4.f, 8.f, 16.f, 33.f})
    if (slowestMs <= top) return top;
  return 66.f;
}

void PerfOverlay::OnEnable() {
  if (FrameProfiler* p = Profiler()) p->SetHistory(kGraphFrames);
  // The picture is made on the first showing and kept for later ones.
  if (!picture_) {
    picture_ = Texture2D::Create(kGraphFrames, kGraphHeight);
    if (graph) graph->SetTexture(picture_);
  }
  // Zero makes the first Update write the figures at once instead of after 15 frames.
  framesToFigures_ = 0;
}

void PerfOverlay::OnDisable() {
  if (FrameProfiler* p = Profiler()) p->SetHistory(0);
}

void PerfOverlay::Update() {
  FrameProfiler* p = Profiler();
  if (!p) return;
  DrawGraph(*p);
  if (--framesToFigures_ > 0) return;
  framesToFigures_ = kFramesPerFigures;
  WriteFigures(*p);
}

void PerfOverlay::DrawGraph(const FrameProfiler& p) {
  if (!picture_) return;
  float slowest = 0;
  // Takes the slowest frame of the whole kept history, so one spike holds the scale up until it
  // drops out.
  for (size_t i = 0; i < p.historyCount(); ++i) slowest = std::max(slowest, p.History(i).frameMs);
  scaleMs_ = GraphScaleMs(slowest);
  const float pixelsPerMs = static_cast<float>(kGraphHeight) / scaleMs_;
  const auto& colors = StageColors();
  std::array<Color32, kFrameStageCount> stageColors;
  for (size_t s = 0; s < colors.size(); ++s) stageColors[s] = Color32::From(colors[s]);
  // With a 4 ms scale a millisecond is 16 pixels and the line sits on row 8. With a 0.5 ms scale
  // it would be row 64, just outside the picture, so it is left out below.
  const int budgetRow = static_cast<int>(kBudgetMs * pixelsPerMs);

  picture_->Fill(kBackground);
  // The newest frame is the rightmost column; each column stacks the stages upwards.
  for (int x = 0; x < kGraphFrames; ++x) {
    const size_t ago = static_cast<size_t>(kGraphFrames - 1 - x);
    // While the history is still filling, the columns at the left stay background.
    if (ago >= p.historyCount()) continue;
    const FrameSample& f = p.History(ago);
    float top = 0;
    int y = 0;
    for (size_t s = 0; s < f.stageMs.size(); ++s) {
      // The sum stays in fractions and is rounded once per edge. At 16 pixels per ms, four stages
      // of 0.03 ms reach 1.92 and draw 2 pixels; rounded one by one they would vanish.
      top += f.stageMs[s] * pixelsPerMs;
      const int end = std::min(kGraphHeight, static_cast<int>(top + 0.5f));
      for (; y < end; ++y) picture_->SetPixel32(x, y, stageColors[s]);
    }
  }
  if (budgetRow < kGraphHeight)
    for (int x = 0; x < kGraphFrames; x += 2) picture_->SetPixel32(x, budgetRow, kBudgetLine);
  picture_->Apply();
}

void PerfOverlay::WriteFigures(const FrameProfiler& p) {
  // Means over the last second.
  std::array<double, kFrameStageCount> stageMs{};
  double frameMs = 0, slowestMs = 0;
  uint32_t saves = 0;
  const size_t n = std::min(kLastSecond, p.historyCount());
  for (size_t i = 0; i < n; ++i) {
    const FrameSample& f = p.History(i);
    for (size_t s = 0; s < stageMs.size(); ++s) stageMs[s] += f.stageMs[s];
    frameMs += f.frameMs;
    slowestMs = std::max(slowestMs, static_cast<double>(f.frameMs));
    saves += f.saves;
  }
  // With no history yet, dividing by 1 prints zeros instead of NaN.
  const double frames = n ? static_cast<double>(n) : 1.0;
  char text[96];
  for (size_t s = 0; s < stageLabels.size(); ++s) {
    if (!stageLabels[s]) continue;
    std::snprintf(text, sizeof text, "%s %.3f", FrameStageName(static_cast<FrameStage>(s)), stageMs[s] / frames);
    stageLabels[s]->SetText(text);
  }
  if (!summary) return;
  const FrameSample& last = p.last();
  // Used without a null check: Update gets here with a profiler, and Profiler() returns one when a
  // runtime exists.
  const Runtime* rt = Runtime::Current();
  const int awake = PhysicsWorld::Current().stats().awakeBodies;
  std::string lines;
  std::snprintf(text, sizeof text, "frame %.3f ms  max %.3f  (graph 0-%g ms)\n", frameMs / frames, slowestMs,
                static_cast<double>(scaleMs_));
  lines += text;
  lines += "draws " + std::to_string(last.drawCalls) + "  triangles " + Thousands(last.triangles) + "\n";
  lines +=
      "objects " + Thousands(static_cast<double>(rt->objectCount())) + "  awake bodies " + std::to_string(awake) + "\n";
  lines += "allocs " + std::to_string(last.allocations) + " last frame  saves " + std::to_string(saves) + " /s";
  summary->SetText(std::move(lines));
}

}  // namespace zv
