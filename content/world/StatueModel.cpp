/*
 * Turns a JSON description of a statue into one coloured mesh and the small picture that colours
 * it. Load fetches the text and FromJson reads it into parts; BuildMesh then runs PartMesh on each
 * part and joins the results. Colour travels as texture coordinates: PartMesh points a part's
 * vertices at the texel of its tone, and Palette paints the texels in the same order, so one mesh
 * shape can take any land's colours. Bad input is logged and yields an empty or partial model
 * instead of stopping the load.
 */
#include "content/world/StatueModel.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "content/world/LandLooks.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "game/core/SaveReader.h"

namespace zv::content {
namespace {

using Json = SaveReader::Json;

// False means the key is present but is not an array of three numbers. By then `out` may be partly
// overwritten, so the caller has to drop the whole part.
bool ReadVec(const Json& obj, const char* key, Vector3& out) {
  const Json* v = SaveReader::Member(obj, key);
  if (!v) return true;  // optional: the default stands
  if (!v->is_array() || v->size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    if (!(*v)[i].is_number()) return false;
    out[static_cast<int>(i)] = static_cast<float>((*v)[i].get<double>());
  }
  return true;
}

// Names match exactly, case included; on no match `out` keeps its value.
bool ReadShape(const std::string& name, PrimitiveType& out) {
  static constexpr std::pair<const char*, PrimitiveType> kShapes[] = {{"box", PrimitiveType::Box},
                                                                      {"sphere", PrimitiveType::Sphere},
                                                                      {"capsule", PrimitiveType::Capsule},
                                                                      {"cylinder", PrimitiveType::Cylinder}};
  for (const auto& [n, type] : kShapes)
    if (name == n) {
      out = type;
      return true;
    }
  return false;
}

bool ReadTone(const std::string& name, StatueModel::Tone& out) {
  static constexpr std::pair<const char*, StatueModel::Tone> kTonesByName[] = {{"main", StatueModel::Tone::Main},
                                                                               {"shade", StatueModel::Tone::Shade},
                                                                               {"light", StatueModel::Tone::Light},
                                                                               {"eye", StatueModel::Tone::Eye}};
  for (const auto& [n, tone] : kTonesByName)
    if (name == n) {
      out = tone;
      return true;
    }
  return false;
}

// The statue's primitives, a little rounder than the world's: the statue is
// looked at, and the filler samples these very triangles.
std::shared_ptr<const Mesh> ShapeMesh(PrimitiveType type) {
  // Built once and shared by every later call, so a caller must copy a mesh before changing its
  // vertices.
  static const std::shared_ptr<const Mesh> sphere = Primitives::MakeSphere(0.5f, 2);
  static const std::shared_ptr<const Mesh> capsule = Primitives::MakeCapsule(0.5f, 2.f, 16);
  static const std::shared_ptr<const Mesh> cylinder = Primitives::MakeCylinder(0.5f, 2.f, 16);
  switch (type) {
    case PrimitiveType::Sphere:
      return sphere;
    case PrimitiveType::Capsule:
      return capsule;
    case PrimitiveType::Cylinder:
      return cylinder;
    default:
      return Primitives::Get(type);
  }
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.f};
}

}  // namespace

std::string StatueModel::ResourcePath(int land_idx) {
  return "DataAssets/Status" + std::to_string(land_idx + 1) + "Model";
}

// A document that is not an object gives a default model; one without a parts array still keeps
// the animal, pieceSize and pieces read before that check.
StatueModel StatueModel::FromJson(std::string_view text, std::string_view what) {
  StatueModel model;
  const std::optional<Json> doc = SaveReader::Parse(text);
  if (!doc || !doc->is_object()) {
    Debug::LogError("StatueModel: ", what, " is not a JSON object");
    return model;
  }
  if (const Json* a = SaveReader::Member(*doc, "animal"); a && a->is_string()) model.animal = a->get<std::string>();
  // A pieceSize of zero or less is ignored, which leaves the default width of 0.1.
  if (const Json* s = SaveReader::Member(*doc, "pieceSize"); s && s->is_number() && s->get<double>() > 0)
    model.pieceSize = static_cast<float>(s->get<double>());
  if (const Json* n = SaveReader::Member(*doc, "pieces"); n && n->is_number_integer()) model.pieces = n->get<int>();
  const Json* parts = SaveReader::Member(*doc, "parts");
  if (!parts || !parts->is_array()) {
    Debug::LogError("StatueModel: ", what, " has no parts");
    return model;
  }
  for (const Json& p : *parts) {
    Part part;
    const Json* shape = SaveReader::Member(p, "shape");
    const Json* tone = SaveReader::Member(p, "tone");
    // The shape is required, while tone, at, turn and size may be absent and then keep the
    // defaults of Part. A value that is present but malformed rejects the part, and since `part`
    // is new on each pass, nothing half read reaches the next one.
    const bool ok = shape && shape->is_string() && ReadShape(shape->get<std::string>(), part.shape) &&
                    (!tone || (tone->is_string() && ReadTone(tone->get<std::string>(), part.tone))) &&
                    ReadVec(p, "at", part.at) && ReadVec(p, "turn", part.turn) && ReadVec(p, "size", part.size);
    if (ok)
      model.parts.push_back(part);
    else
      Debug::LogError("StatueModel: ", what, " has a part that cannot be read; it is left out");
  }
  return model;
}

StatueModel StatueModel::Load(int land_idx) {
  const std::string path = ResourcePath(land_idx);
  const std::optional<std::string> text = Resources::LoadText(path);
  if (!text) {
    Debug::LogError("StatueModel: no model at ", path);
    return {};
  }
  return FromJson(*text, path);
}

std::shared_ptr<Mesh> StatueModel::PartMesh(const Part& part) const {
  // Applied right to left: the primitive is scaled along its own axes, then turned, then moved to
  // its centre. Scaling after the turn would skew a tilted part.
  const Matrix4 m = glm::translate(Matrix4(1.f), part.at) * glm::mat4_cast(QuatFromEuler(part.turn)) *
                    glm::scale(Matrix4(1.f), part.size);
  // Uneven scaling would tilt normals off the surface, so they go through the inverse transpose.
  // That inverse needs a nonzero size on all three axes.
  const glm::mat3 n = glm::inverseTranspose(glm::mat3(m));
  // Aims at the middle of the tone's texel: Shade is 1, so u is 1.5 / 4 = 0.375. This relies on
  // Tone counting from 0 and on kTones matching the number of tones.
  const Vector2 uv{(static_cast<float>(part.tone) + 0.5f) / kTones, 0.5f};
  // Copies the shared primitive, so the edits below stay in this part.
  auto mesh = std::make_shared<Mesh>(*ShapeMesh(part.shape));
  for (MeshVertex& v : mesh->vertices) {
    v.position = Vector3(m * Vector4(v.position, 1.f));
    v.normal = glm::normalize(n * v.normal);
    v.uv = uv;
  }
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> StatueModel::BuildMesh() const {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Statue" + animal;
  for (const Part& part : parts) {
    const std::shared_ptr<Mesh> piece = PartMesh(part);
    // Taken before the insert, because a part's indices count from its own first vertex: if 100
    // vertices are already in, its index 0 becomes 100.
    const auto base = static_cast<uint32_t>(mesh->vertices.size());
    mesh->vertices.insert(mesh->vertices.end(), piece->vertices.begin(), piece->vertices.end());
    for (uint32_t i : piece->indices) mesh->indices.push_back(base + i);
  }
  mesh->MarkChanged();
  return mesh;
}

std::array<Color, StatueModel::kTones> StatueModel::Tones(int land_idx) {
  const Color main = PaletteOf(land_idx).mine;
  // The order must follow Tone, since the value picks the texel. With a main red of 0.5, Shade
  // gets 0.5 - 0.42 * 0.45 = 0.311 and Light 0.5 + 0.5 * 0.7 = 0.85.
  return {
      main, Mix(main, {0.08f, 0.06f, 0.1f, 1}, 0.45f), Mix(main, {1, 0.98f, 0.92f, 1}, 0.7f), {0.1f, 0.08f, 0.1f, 1}};
}

std::shared_ptr<Texture2D> StatueModel::Palette(int land_idx) {
  auto tex = Texture2D::Create(kTones, 1);
  const std::array<Color, kTones> tones = Tones(land_idx);
  for (int i = 0; i < kTones; ++i) tex->SetPixel(i, 0, tones[static_cast<size_t>(i)]);
  // Point sampling keeps neighbouring tones from blending into each other.
  tex->filterMode = FilterMode::Point;
  tex->Apply();
  return tex;
}

}  // namespace zv::content
