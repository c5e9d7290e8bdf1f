#pragma once
// StatueModel: one land's monument animal, authored as data
// ("DataAssets/Status{n}Model", n = land 1..8): primitives placed, turned and
// sized in the statue's own space (y up from the plinth, the face towards -z,
// the game camera), each in one of four colours of the land. The game draws
// it as one mesh whose height is the statue's cut height; the statue filler
// in tools/ samples the same triangles for the piece positions.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Primitives.h"

namespace zv {
class Mesh;
class Texture2D;
}  // namespace zv

namespace zv::content {

class StatueModel {
 public:
  // The four colours a part can take.
  enum class Tone { Main, Shade, Light, Eye };
  static constexpr int kTones = 4;

  struct Part {
    PrimitiveType shape = PrimitiveType::Sphere;
    Vector3 at{0, 0, 0};    // centre
    Vector3 turn{0, 0, 0};  // Euler degrees
    Vector3 size{1, 1, 1};  // scale of the standard primitive (a sphere's diameters...)
    Tone tone = Tone::Main;
  };

  std::string animal;      // what it is, for the tool's report
  float pieceSize = 0.1f;  // width of one built-in piece
  int pieces = 0;          // how many pieces the statue should take (the filler fits pieceSize to it)
  std::vector<Part> parts;

  // The model's resource path for land `land_idx`.
  static std::string ResourcePath(int land_idx);
  // Reads a model document; parts that cannot be read are skipped with an error line naming `what`.
  static StatueModel FromJson(std::string_view text, std::string_view what);
  // The model of land `land_idx` from the assets (empty when missing).
  static StatueModel Load(int land_idx);

  // One part's triangles in the statue's space, its texture coordinates on
  // its tone's texel of the palette picture.
  std::shared_ptr<Mesh> PartMesh(const Part& part) const;
  // Every part in one mesh.
  std::shared_ptr<Mesh> BuildMesh() const;
  // The palette picture (kTones x 1) in land `land_idx`'s colours.
  static std::shared_ptr<Texture2D> Palette(int land_idx);
  // The four tones of land `land_idx`.
  static std::array<Color, kTones> Tones(int land_idx);
};

}  // namespace zv::content
