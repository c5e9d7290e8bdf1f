/*
 * Fits a root canvas to its screen or camera and lists the graphics below it for drawing and tap
 * handling. PlaceRoot sets the root's size, position and scale; Collect then brings the rectangles
 * up to date and fills `entries_` with the graphics and the alpha and tap flags they inherit.
 * BuildDrawData runs both through UpdateLayout before the graphics add their draw data. From
 * OnEnable to OnDisable the canvas is registered with the render world and the event system.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace zv {

// `entries_` is left out: it points at graphics below the original, and the copy collects its own.
Canvas::Canvas(const Canvas& o)
    : Component(o),
      renderMode(o.renderMode),
      worldCamera(o.worldCamera),
      planeDistance(o.planeDistance),
      referenceResolution(o.referenceResolution),
      matchWidthOrHeight(o.matchWidthOrHeight),
      scaleWithScreenSize(o.scaleWithScreenSize),
      constantScaleFactor(o.constantScaleFactor),
      sortingOrder_(o.sortingOrder_) {}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
  // Starts at the parent so that the canvas does not find itself.
  const Transform* p = transform()->parent();
  return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1.f;
  if (!scaleWithScreenSize) return constantScaleFactor;
  // Without a camera the screen size is used, in step with space(), which then answers Overlay.
  const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  const float w = cam ? float(cam->pixelWidth()) : float(Screen::width());
  const float h = cam ? float(cam->pixelHeight()) : float(Screen::height());
  const float lw = std::log2(w / std::max(1.f, referenceResolution.x));
  const float lh = std::log2(h / std::max(1.f, referenceResolution.y));
  // Blending logarithms weighs ratios evenly: at 0.5, double width and half height cancel out to
  // 1. A 1080 x 2400 screen against 1080 x 1920 has ratios 1 and 1.25, giving a scale of about
  // 1.118.
  return std::exp2(lw + (lh - lw) * std::clamp(matchWidthOrHeight, 0.f, 1.f));
}

CanvasSource::Space Canvas::space() const {
  if (renderMode == RenderMode::WorldSpace) return Space::World;
  if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) return Space::Camera;
  return Space::Overlay;  // a camera canvas without a camera acts as an overlay
}

uint32_t Canvas::layerBit() const { return 1u << (gameObject()->layer() & 31); }

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  PlaceRoot();
  RenderWorld::Current().AddCanvas(this);
  EventSystem::Current().AddCanvas(this);
}

void Canvas::OnDisable() {
  if (RenderWorld* w = RenderWorld::Existing()) w->RemoveCanvas(this);
  if (EventSystem* e = EventSystem::Existing()) e->RemoveCanvas(this);
}

void Canvas::LateUpdate() { PlaceRoot(); }

void Canvas::PlaceRoot() {
  // A nested canvas keeps its own rectangle within the outer one, and a world canvas stays where
  // it was put.
  if (!isRootCanvas() || space() == Space::World) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const float s = scaleFactor();
  const Camera* cam = space() == Space::Camera ? worldCamera.get() : nullptr;
  const Vector2 pixels = cam ? Vector2(float(cam->pixelWidth()), float(cam->pixelHeight())) : Screen::size();
  Transform* t = transform();
  // Size times scale must cover the pixels: 1080 x 2400 at scale 1.118 gives about 966 x 2147
  // canvas units.
  if (rt->sizeDelta() != pixels / s) rt->SetSizeDelta(pixels / s);
  if (!cam) {
    t->SetLocalPositionAndRotation({pixels.x * 0.5f, pixels.y * 0.5f, 0}, kIdentityRotation);
    t->SetLocalScale({s, s, s});
  } else {
    // In front of the camera, one canvas unit covering s pixels of its view.
    const Transform* ct = cam->transform();
    const float d = planeDistance;
    const float viewHeight =
        cam->orthographic ? 2.f * cam->orthographicSize : 2.f * d * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    // World height of the view at the canvas's distance, shared among its pixels. With a 60 degree
    // field of view and distance 100 the view is about 115.5 units high, so 2400 pixels get about
    // 0.048 each.
    const float unitsPerPixel = viewHeight / pixels.y;
    t->SetPositionAndRotation(ct->position() + ct->forward() * d, ct->rotation());
    t->SetLocalScale(Vector3(s * unitsPerPixel));
  }
  rt->Sync();
}

void Canvas::UpdateLayout() {
  PlaceRoot();
  Collect();
}

void Canvas::Collect() {
  // The list holds raw pointers, so it is rebuilt before each use rather than trusted from an
  // earlier frame.
  entries_.clear();
  struct Walk {
    // A canvas inside a canvas is drawn as part of this one.
    // `parentSynced`: the parent's rectangle is up to date (the walk synced it just before).
    static void Go(GameObject* go, float alpha, bool interactable, bool blocks, bool parentSynced,
                   std::vector<Entry>& out) {
      if (!go->activeInHierarchy()) return;
      if (const auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
        // Alphas multiply down the branch (0.5 inside 0.5 gives 0.25), while a flag once false
        // stays false below. The values are passed by copy, so siblings are unaffected.
        alpha *= g->alpha;
        interactable = interactable && g->interactable;
        blocks = blocks && g->blocksRaycasts;
      }
      // Parents first: below the walk's start, each parent was synced just before its children.
      if (const RectTransform* rt = go->GetComponent<RectTransform>()) {
        if (parentSynced)
          rt->SyncBelowSyncedParent();
        else
          rt->Sync();
      }
      // Own graphics go in before the children's, which makes children draw over their parents.
      for (const auto& c : go->components())
        if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->enabled())
          out.push_back({gr, alpha, interactable, blocks});
      for (Transform* child : go->transform()->children())
        Go(child->gameObject(), alpha, interactable, blocks, true, out);
    }
  };
  // Starts with `parentSynced` false because nothing above this canvas was synced by the walk.
  Walk::Go(gameObject(), 1.f, true, true, false, entries_);
}

void Canvas::BuildDrawData(UiDrawData& out) {
  UpdateLayout();
  for (const Entry& e : entries_) {
    // Invisible graphics are skipped only here; they stay in `entries_`, and ForEachGraphic still
    // visits them.
    if (e.alpha <= 0.f) continue;
    e.graphic->Populate(out, e.graphic->transform()->localToWorldMatrix(), e.alpha);
  }
}

}  // namespace zv
