/*
 * Hands Resources a maker function for each of the two figure controllers, both built by the
 * engine's FigureClips, instead of finished objects.
 */
#include "content/Animators.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/FigureClips.h"
#include "engine/core/Resources.h"

namespace zv::content {

void RegisterAnimators() {
  Resources::Register<AnimatorController>("Animators/Person", [] { return FigureClips::PersonController(); });
  Resources::Register<AnimatorController>("Animators/Pet", [] { return FigureClips::PetController(); });
}

}  // namespace zv::content
