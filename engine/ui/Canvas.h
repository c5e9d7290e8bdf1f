#pragma once
// Canvas: the root of an interface. In ScreenSpaceOverlay mode it covers the
// screen in pixels and is drawn over everything; in ScreenSpaceCamera mode it
// stands in front of its camera, fills that camera's view and is drawn by it
// (so 3D models on the "UI" layer can fly over it); in WorldSpace mode it is a
// rectangle in the world like any object. A reference resolution scales it:
// a layout made for 1080 x 1920 keeps its proportions on every screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasSource.h"
#include "engine/ui/RectTransform.h"

namespace zv {

class Graphic;

class Canvas : public Component, public CanvasSource {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  Canvas() = default;
  Canvas(const Canvas& o);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The camera of a ScreenSpaceCamera canvas (and the tap camera of a world one).
  Ref<Camera> worldCamera;
  float planeDistance = 100.f;  // world units in front of the camera
  // Scaling: the canvas is sized as if the screen were this big (in canvas
  // units), matching the width (0), the height (1) or a blend of both.
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  bool scaleWithScreenSize = true;
  float constantScaleFactor = 1.f;  // used when scaleWithScreenSize is false

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The nearest canvas above this one (null for a root canvas).
  bool isRootCanvas() const;
  RectTransform* rectTransform() const;

  // Places the root for the current screen and camera and brings every
  // rectangle below up to date (the renderer and the tap handling call it).
  void UpdateLayout();
  // Calls visit(graphic, alpha, interactable, blocksRaycasts) for every active
  // graphic in drawing order (parents before children, siblings in order).
  template <class F>
  void ForEachGraphic(F&& visit);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // --- CanvasSource ----------------------------------------------------------------
  Space space() const override;
  Camera* renderCamera() const override { return worldCamera.get(); }
  uint32_t layerBit() const override;
  void BuildDrawData(UiDrawData& out) override;

 private:
  void PlaceRoot();
  void Collect();

  struct Entry {
    Graphic* graphic;
    float alpha;
    bool interactable;
    bool blocksRaycasts;
  };
  int sortingOrder_ = 0;
  std::vector<Entry> entries_;  // reused every frame
};

template <class F>
void Canvas::ForEachGraphic(F&& visit) {
  Collect();
  for (const Entry& e : entries_) visit(*e.graphic, e.alpha, e.interactable, e.blocksRaycasts);
}

}  // namespace zv
