/*
 * Builds the flat-shaded primitive meshes and the objects that show them. The makers pass corners
 * and a rough outward direction to FlatBuilder, directly or, for the capsule and the cylinder,
 * through Revolve. FlatBuilder settles the winding and the face normal, so a maker only has to
 * list a quad's corners in order round its edge. Finish marks the mesh changed and hands it out.
 * Get builds the standard meshes once and shares them, and Create puts one on a new object.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace zv::Primitives {
namespace {

constexpr float kPi = 3.14159265358979f;

// Collects triangles with flat normals. Each triangle is turned so that it
// winds counter-clockwise on screen when seen from the side its normal points
// to (with the game's axes that means cross(b - a, c - a) points away from the
// viewer), which is the side the renderer keeps.
class FlatBuilder {
 public:
  explicit FlatBuilder(std::string name) { mesh_->name = std::move(name); }

  // A triangle whose outward side is the one facing away from `inside`.
  void Tri(MeshVertex a, MeshVertex b, MeshVertex c, const Vector3& outward) {
    // n must end up pointing against outward, whose length does not matter. For (0,0,0), (1,0,0),
    // (0,1,0) the cross product is (0,0,1): with outward (0,0,-1) the order stays and the face
    // normal is (0,0,-1); with outward (0,0,1) b and c are swapped.
    Vector3 n = glm::cross(b.position - a.position, c.position - a.position);
    const float len = glm::length(n);
    if (len < 1e-9f) return;  // degenerate (a pole): nothing to draw
    if (glm::dot(n, outward) > 0) {
      std::swap(b, c);
      n = -n;
    }
    const Vector3 face = -n / len;  // the outward face normal
    for (MeshVertex* v : {&a, &b, &c}) {
      v->normal = face;
      mesh_->indices.push_back(uint32_t(mesh_->vertices.size()));
      mesh_->vertices.push_back(*v);
    }
  }
  // A flat quad a-b-c-d (in order around its edge): four corners shared by its
  // two triangles.
  void Quad(MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d, const Vector3& outward) {
    // The cross product of the two diagonals gives the normal of the whole quad. For the unit quad
    // they are (1,1,0) and (-1,1,0), which gives (0,0,2).
    const Vector3 n = glm::cross(c.position - a.position, d.position - b.position);
    auto same = [](const MeshVertex& p, const MeshVertex& q) { return glm::length(p.position - q.position) < 1e-7f; };
    if (same(a, b) || same(b, c) || same(c, d) || same(d, a)) {  // folded to a triangle (a pole)
      // Where two neighbouring corners coincide, one of these triangles has no area and Tri drops
      // it.
      Tri(a, b, c, outward);
      Tri(a, c, d, outward);
      return;
    }
    Vector3 turned = n;
    if (glm::dot(n, outward) > 0) {
      // Swapping b and d reverses the way round but keeps a-c as the diagonal that the indices
      // split on.
      std::swap(b, d);
      turned = -n;
    }
    const Vector3 face = -glm::normalize(turned);
    const uint32_t base = uint32_t(mesh_->vertices.size());
    for (MeshVertex* v : {&a, &b, &c, &d}) {
      v->normal = face;
      mesh_->vertices.push_back(*v);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh_->indices.push_back(base + i);
  }
  std::shared_ptr<Mesh> Finish() {
    mesh_->MarkChanged();
    return mesh_;
  }

 private:
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

MeshVertex V(Vector3 p, Vector2 uv) { return {p, {0, 1, 0}, uv}; }

// Texture coordinates of a point on a sphere around the origin.
Vector2 SphereUv(const Vector3& p) {
  const Vector3 n = glm::normalize(p);
  // The clamp keeps rounding from pushing asin outside its domain, which would give NaN. A point
  // on +z maps to (0.5, 0.5), one on +x to (0.75, 0.5).
  return {0.5f + std::atan2(n.x, n.z) / (2 * kPi), 0.5f + std::asin(glm::clamp(n.y, -1.f, 1.f)) / kPi};
}

// Rings of a surface of revolution around y: profile points (radius, height)
// from bottom to top, joined into quads, with flat caps where a radius is not zero.
std::shared_ptr<Mesh> Revolve(std::string name, const std::vector<Vector2>& profile, int segments, bool capEnds) {
  FlatBuilder b(std::move(name));
  segments = std::max(3, segments);
  auto at = [&](int ring, int seg) {
    const float a = 2 * kPi * seg / segments;
    const Vector2 p = profile[size_t(ring)];
    return Vector3(std::sin(a) * p.x, p.y, std::cos(a) * p.x);
  };
  const float y0 = profile.front().y, y1 = profile.back().y;
  auto uv = [&](int ring, int seg) {
    // At seg = segments u is 1, not 0, so the last quad does not run back across the whole
    // texture.
    return Vector2(float(seg) / segments, (profile[size_t(ring)].y - y0) / std::max(1e-6f, y1 - y0));
  };
  for (size_t r = 0; r + 1 < profile.size(); ++r) {
    for (int s = 0; s < segments; ++s) {
      const int ri = int(r);
      const Vector3 a = at(ri, s), bb = at(ri, s + 1), c = at(ri + 1, s + 1), d = at(ri + 1, s);
      // Outward in the (radius, height) plane is (dy, -dr) for a profile step (dr, dy).
      const Vector3 mid = (a + bb + c + d) * 0.25f;
      // The tiny x offset keeps normalize from dividing by zero when the middle lies on the axis.
      const Vector3 radial = glm::normalize(Vector3(mid.x, 0, mid.z) + Vector3(1e-9f, 0, 0));
      // At the capsule's standard size the lowest step has dr = 0.25 and dy = 0.07, so outward
      // points mostly down.
      const float dr = profile[r + 1].x - profile[r].x, dy = profile[r + 1].y - profile[r].y;
      b.Quad(V(a, uv(ri, s)), V(bb, uv(ri, s + 1)), V(c, uv(ri + 1, s + 1)), V(d, uv(ri + 1, s)),
             radial * dy + Vector3(0, -dr, 0));
    }
  }
  if (capEnds) {
    for (int end = 0; end < 2; ++end) {
      const int ring = end == 0 ? 0 : int(profile.size()) - 1;
      // A ring with no radius is already closed to a point, and capUv would divide by that radius.
      if (profile[size_t(ring)].x <= 1e-6f) continue;
      const Vector3 centre(0, profile[size_t(ring)].y, 0);
      const Vector3 outward(0, end == 0 ? -1.f : 1.f, 0);
      for (int s = 0; s < segments; ++s) {
        const Vector3 p = at(ring, s), q = at(ring, s + 1);
        auto capUv = [&](const Vector3& v) {
          return Vector2(0.5f + v.x / (2 * profile[size_t(ring)].x), 0.5f + v.z / (2 * profile[size_t(ring)].x));
        };
        b.Tri(V(centre, {0.5f, 0.5f}), V(p, capUv(p)), V(q, capUv(q)), outward);
      }
    }
  }
  return b.Finish();
}

}  // namespace

std::shared_ptr<Mesh> MakeBox(Vector3 size) {
  FlatBuilder b("Box");
  const Vector3 h = size * 0.5f;
  // For each face: its normal and two axes spanning it.
  const std::array<std::array<Vector3, 3>, 6> faces{{
      {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
      {{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
      {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
      {{{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}},
      {{{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}},
      {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}},
  }};
  for (const auto& f : faces) {
    const Vector3 n = f[0], u = f[1], v = f[2];
    // Each component of the sum is 1 or -1, so h scales it onto the box: for size (2,1,1) the
    // first corner of the +x face, (1,-1,-1), becomes (1,-0.5,-0.5).
    auto corner = [&](float su, float sv) { return (n + u * su + v * sv) * h; };
    b.Quad(V(corner(-1, -1), {0, 0}), V(corner(1, -1), {1, 0}), V(corner(1, 1), {1, 1}), V(corner(-1, 1), {0, 1}), n);
  }
  return b.Finish();
}

std::shared_ptr<Mesh> MakeSphere(float radius, int subdivisions) {
  // Icosahedron corners.
  const float t = (1.f + std::sqrt(5.f)) / 2.f;
  std::vector<Vector3> pts{{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  std::vector<std::array<int, 3>> tris{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                       {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                       {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                       {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (Vector3& p : pts) p = glm::normalize(p);
  // Each round makes four triangles of one, so the limit of 4 rounds stops at 20 * 256 = 5120.
  for (int s = 0; s < std::clamp(subdivisions, 0, 4); ++s) {
    std::map<std::pair<int, int>, int> mids;
    auto mid = [&](int a, int b) {
      // Neighbouring triangles may name a shared edge from either end; sorting the ends makes both
      // find the same midpoint. The first round adds one point for each of the 30 edges to the 12
      // corners.
      const auto key = std::minmax(a, b);
      if (auto it = mids.find(key); it != mids.end()) return it->second;
      pts.push_back(glm::normalize(pts[size_t(a)] + pts[size_t(b)]));
      return mids[key] = int(pts.size()) - 1;
    };
    std::vector<std::array<int, 3>> next;
    for (const auto& tr : tris) {
      const int ab = mid(tr[0], tr[1]), bc = mid(tr[1], tr[2]), ca = mid(tr[2], tr[0]);
      next.push_back({tr[0], ab, ca});
      next.push_back({tr[1], bc, ab});
      next.push_back({tr[2], ca, bc});
      next.push_back({ab, bc, ca});
    }
    tris.swap(next);
  }
  FlatBuilder b("Sphere");
  for (const auto& tr : tris) {
    const Vector3 a = pts[size_t(tr[0])] * radius, c = pts[size_t(tr[1])] * radius, d = pts[size_t(tr[2])] * radius;
    b.Tri(V(a, SphereUv(a)), V(c, SphereUv(c)), V(d, SphereUv(d)), a + c + d);
  }
  return b.Finish();
}

std::shared_ptr<Mesh> MakeCapsule(float radius, float height, int segments) {
  // The height includes the caps: 2 tall with radius 0.5 leaves a wall reaching 0.5 above and
  // below the middle. A height below the diameter gives 0, which leaves a plain sphere.
  const float half = std::max(height * 0.5f - radius, 0.f);
  constexpr int kCapRings = 3;
  std::vector<Vector2> profile;
  for (int i = 0; i <= kCapRings; ++i) {  // bottom cap, pole first
    const float a = -kPi / 2 + (kPi / 2) * i / kCapRings;
    profile.push_back({std::cos(a) * radius, -half + std::sin(a) * radius});
  }
  for (int i = 0; i <= kCapRings; ++i) {  // top cap, equator first
    const float a = (kPi / 2) * i / kCapRings;
    profile.push_back({std::cos(a) * radius, half + std::sin(a) * radius});
  }
  // The cosine at the poles is not exactly 0 in floats; an exact 0 makes the pole corners meet, so
  // Quad folds them to triangles.
  profile.front().x = 0;
  profile.back().x = 0;
  return Revolve("Capsule", profile, segments, false);
}

std::shared_ptr<Mesh> MakeCylinder(float radius, float height, int segments) {
  return Revolve("Cylinder", {{radius, -height * 0.5f}, {radius, height * 0.5f}}, segments, true);
}

std::shared_ptr<Mesh> MakeQuad(Vector2 size) {
  FlatBuilder b("Quad");
  const Vector2 h = size * 0.5f;
  b.Quad(V({-h.x, -h.y, 0}, {0, 0}), V({h.x, -h.y, 0}, {1, 0}), V({h.x, h.y, 0}, {1, 1}), V({-h.x, h.y, 0}, {0, 1}),
         {0, 0, -1});
  return b.Finish();
}

std::shared_ptr<Mesh> MakeRing(float innerRadius, float outerRadius, int segments) {
  FlatBuilder b("Ring");
  segments = std::max(3, segments);
  auto pt = [&](float r, int s) {
    const float a = 2 * kPi * s / segments;
    const Vector3 p(std::sin(a) * r, std::cos(a) * r, 0);
    // At the standard size and s = 0 the outer corner (0, 0.5) maps to (0.5, 1) and the inner one
    // (0, 0.35) to (0.5, 0.85).
    return V(p, {0.5f + p.x / (2 * outerRadius), 0.5f + p.y / (2 * outerRadius)});
  };
  for (int s = 0; s < segments; ++s)
    b.Quad(pt(innerRadius, s), pt(outerRadius, s), pt(outerRadius, s + 1), pt(innerRadius, s + 1), {0, 0, -1});
  return b.Finish();
}

std::shared_ptr<const Mesh> Get(PrimitiveType type) {
  // The order must follow PrimitiveType, as its value is the index. The table lives until the
  // program ends, which keeps the raw mesh pointers in batch keys good.
  static const std::array<std::shared_ptr<const Mesh>, 6> meshes{MakeBox(),      MakeSphere(), MakeCapsule(),
                                                                 MakeCylinder(), MakeQuad(),   MakeRing()};
  return meshes[size_t(type)];
}

GameObject* Create(PrimitiveType type, std::string name, Transform* parent, std::shared_ptr<Material> material) {
  static const char* kNames[] = {"Box", "Sphere", "Capsule", "Cylinder", "Quad", "Ring"};
  GameObject* go = GameObject::Create(name.empty() ? kNames[int(type)] : std::move(name), parent);
  // The mesh is set before the renderer is added, so SetMesh has no renderer to tell; the renderer
  // finds the mesh through the filter when Describe runs.
  go->AddComponent<MeshFilter>()->SetMesh(Get(type));
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(material ? std::move(material) : Material::DefaultLit());
  return go;
}

}  // namespace zv::Primitives
