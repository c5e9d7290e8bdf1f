#pragma once
// Camera: looks along its own +z from its transform, perspective or
// orthographic, into the screen or into a RenderTexture. Screen points are
// pixels with the origin at the bottom-left; their z is the distance in world
// units in front of the camera. The conversions need no GL, so headless runs
// (and the game's picking) behave as on screen.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace zv {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera& other);

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras in drawing order (render targets first, then by depth).
  static std::vector<Camera*> allCameras();
  // The same into `out` (kept between frames, so drawing allocates nothing).
  static void GetAllCameras(std::vector<Camera*>& out);

  // --- projection -----------------------------------------------------------------
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  bool orthographic = false;
  float orthographicSize = 5.f;  // half the view height in world units
  // --- output -----------------------------------------------------------------------
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draw objects on layer n
  float depth = 0;                     // cameras draw in rising depth
  Rect rect{0, 0, 1, 1};               // the part of the target drawn into, 0..1

  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> rt) { targetTexture_ = std::move(rt); }

  // Size in pixels of what the camera draws into (its rect of the target or screen).
  int pixelWidth() const;
  int pixelHeight() const;
  Rect pixelRect() const;
  float aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;
  Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // --- conversions ----------------------------------------------------------------------
  // Screen point (pixels) of a world point; z is its depth in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // World point at screen point (x, y) and `z` world units in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // Viewport points run 0..1 across the camera's rect.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  // The ray from the camera through screen point (x, y).
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen, 0)); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace zv
