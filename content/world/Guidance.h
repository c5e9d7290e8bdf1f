#pragma once
// The guidance that leads a new player in every land: the arrow template (a
// flat strip with a scrolling chevron pattern) and each land's group with its
// guidance points (the first tile, the counter, the black market, the pads and
// the shops' doorsteps, the ladder and the elevator).
namespace zv {
class ArrowGroup;
class Land;
}  // namespace zv

namespace zv::content {

inline constexpr const char* kGuideArrowPath = "Prefabs/Common/GuideArrow";

void RegisterGuidance();
// The guidance group of `land`, set up once its sites, pads, ladder and elevator are built.
ArrowGroup* BuildGuidance(Land& land, bool last);

}  // namespace zv::content
