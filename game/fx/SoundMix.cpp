#include "game/fx/SoundMix.h"

namespace zv {
namespace {

struct Entry {
  std::string_view key;
  SoundMix mix;
};

// Every-moment sounds sit well under the rare ones, so a level-up or an unlock
// stands out of a dig run; footsteps and ladder rungs are the quietest.
constexpr Entry kMixes[] = {
    {"dig", {0.45f, 2}},       {"collect", {0.35f, 3}}, {"basketFull", {0.45f, 1}}, {"coin", {0.28f, 3}},
    {"gem", {0.5f, 2}},        {"gold", {0.5f, 2}},     {"boostStart", {0.55f, 1}}, {"boostEnd", {0.5f, 1}},
    {"magnet", {0.45f, 1}},    {"tap", {0.5f, 2}},      {"popup", {0.55f, 1}},      {"stepGrass", {0.25f, 2}},
    {"stepEarth", {0.25f, 2}}, {"ladder", {0.3f, 2}},   {"elevator", {0.5f, 1}},    {"elevatorStop", {0.5f, 1}},
};

}  // namespace

SoundMix MixOf(std::string_view key) {
  for (const Entry& e : kMixes)
    if (e.key == key) return e.mix;
  return {};
}

}  // namespace zv
