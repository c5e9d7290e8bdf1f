#pragma once
// Procedural sprites for a friendly interface without art files: a rounded
// rectangle made for nine-slicing (panels and buttons of any size) and a disc
// (badges, radial timers). White, so an Image's colour tints them. Each is
// made once per size and shared.
#include <memory>

#include "engine/render/Sprite.h"

namespace zv::UiSprites {

// A white rounded rectangle with corners of `radius` pixels, sliced at its corners.
std::shared_ptr<Sprite> RoundedRect(int radius = 24);
// A white disc `diameter` pixels wide.
std::shared_ptr<Sprite> Circle(int diameter = 128);

}  // namespace zv::UiSprites
