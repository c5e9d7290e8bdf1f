/*
 * Draws a frame with OpenGL ES: clears the screen, renders the cameras one after another into the
 * screen or their target textures, then lays the overlay canvases on top. For each camera the
 * world is culled into a DrawList, uploaded as one instance buffer and drawn opaque, sky,
 * transparent; trails, world text and canvases follow as plain triangles through DrawUi. The
 * passes share GL state, the current view and a cached program, so their order matters and each
 * must leave depth writes as the next expects. GL calls here need the owning context current.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <ios>

#include "engine/core/Debug.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlInternal.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace zv {
namespace {
constexpr uint32_t kUiLayerBit = 1u << 5;  // the "UI" layer: drawn over the camera's canvases

void SetColor(GLint loc, const Color& c) {
  if (loc >= 0) glUniform4f(loc, c.r, c.g, c.b, c.a);
}
void SetVec3(GLint loc, const Color& c) {
  if (loc >= 0) glUniform3f(loc, c.r, c.g, c.b);
}
Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Canvases by sorting order, equal ones as they came (few: an insertion sort, no allocation).
void SortBySortingOrder(std::vector<CanvasSource*>& v) {
  // The strict comparison keeps equal canvases in arrival order: orders 2, 1a, 1b become 1a, 1b,
  // 2.
  for (size_t i = 1; i < v.size(); ++i)
    for (size_t j = i; j > 0 && v[j]->sortingOrder() < v[j - 1]->sortingOrder(); --j) std::swap(v[j], v[j - 1]);
}

// GL submission inside the render stage: the profiler tells it from the
// preparation (culling, batching, building interface geometry) around it.
struct DrawScope {
  // The destructor enters RenderPrep whatever stage came before, so scopes must not nest: an inner
  // one would end the outer one's Draw stage early.
  DrawScope() { FrameProfiler::EnterStage(FrameStage::Draw); }
  ~DrawScope() { FrameProfiler::EnterStage(FrameStage::RenderPrep); }
  DrawScope(const DrawScope&) = delete;
  DrawScope& operator=(const DrawScope&) = delete;
};

// One camera's view for the programs.
struct View {
  Matrix4 viewProj{1.f};
  Vector3 eye{0, 0, 0};
};
}  // namespace

// Holds the GL objects together with the lists that are cleared and refilled while drawing, so
// their storage can be reused from frame to frame.
struct GlRenderer::Impl {
  gl::Programs programs;
  gl::Resources resources;
  GLuint instanceVbo = 0;
  GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
  GLuint emptyVao = 0;
  bool ok = false;
  uint64_t frame = 0;
  zv::DrawList list;
  DrawListBuilder builder;
  UiDrawData ui;
  std::vector<InstanceData> scratch;
  std::vector<CanvasSource*> canvases;
  std::vector<Camera*> cameras;
  RenderStats stats;
  // The program whose view and light uniforms are up to date. Set it to null whenever the view
  // changes or another path calls glUseProgram, or Use will skip the upload and draw with stale
  // values.
  const gl::Program* current = nullptr;
  View view;
  bool reportedError = false;

  Impl() {
    ok = programs.Build();
    glGenBuffers(1, &instanceVbo);
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiIbo);
    glGenVertexArrays(1, &emptyVao);
    // The vertex array records the attribute layout and both buffer names, not their contents.
    // DrawUi can therefore refill the buffers for each draw without describing the layout again.
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(gl::kPosition);
    glVertexAttribPointer(gl::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(gl::kUiColor);
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(gl::kUiColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(gl::kUv);
    glVertexAttribPointer(gl::kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(gl::kUiEdge);
    glVertexAttribPointer(gl::kUiEdge, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, sdfEdge)));
    // The index buffer binding belongs to the bound vertex array, so leaving uiVao bound would let
    // a later index bind change it.
    glBindVertexArray(0);
  }

  // The context that made every name is gone: drop them without deleting
  // (a new context may already use the same numbers for its own objects).
  void Forget() {
    resources.Forget();
    programs.Forget();
    // glDelete* ignores the name 0, which makes the destructor harmless after this.
    instanceVbo = uiVao = uiVbo = uiIbo = emptyVao = 0;
  }

  ~Impl() {
    resources.Release();
    programs.Release();
    glDeleteBuffers(1, &instanceVbo);
    glDeleteBuffers(1, &uiVbo);
    glDeleteBuffers(1, &uiIbo);
    glDeleteVertexArrays(1, &uiVao);
    glDeleteVertexArrays(1, &emptyVao);
  }

  // --- state -------------------------------------------------------------------------
  void Use(const gl::Program& p) {
    // Uploads the view and the scene's lighting once per program until current is reset, so a
    // batch with the same program as the last one sends only its material values.
    if (current == &p) return;
    current = &p;
    glUseProgram(p.id);
    if (p.viewProj >= 0) glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
    const RenderSettings& s = RenderSettings::Current();
    if (p.sunDir >= 0) {
      const Vector3 d = glm::normalize(s.sunDirection);
      glUniform3f(p.sunDir, d.x, d.y, d.z);
    }
    SetVec3(p.sunColor, Scaled(s.sunColor, s.sunIntensity));
    SetVec3(p.ambSky, s.ambientSkyColor);
    SetVec3(p.ambGround, s.ambientGroundColor);
    if (p.eye >= 0) glUniform3f(p.eye, view.eye.x, view.eye.y, view.eye.z);
    // Fog takes the horizon colour so that distant objects fade into the sky behind them.
    SetVec3(p.fogColor, s.skyHorizonColor);
    // With fog off, end equals start, which the mesh shader reads as no fog.
    if (p.fog >= 0) glUniform2f(p.fog, s.fogStart, s.fog ? s.fogEnd : s.fogStart);
  }

  enum class Blend { None, Alpha, Add };
  // Alpha has factors of its own so that the target's alpha stays meaningful. Alpha blending
  // accumulates coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Additive blending adds colour
  // and leaves the stored alpha as it was.
  void SetBlend(Blend b) {
    if (b == Blend::None) {
      glDisable(GL_BLEND);
      return;
    }
    glEnable(GL_BLEND);
    if (b == Blend::Alpha)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  }

  void BindTexture(const Texture* t) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resources.Texture(t));
  }

  // --- instanced batches ---------------------------------------------------------------
  void UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    const GLsizeiptr bytes = GLsizeiptr(list.instances.size() * sizeof(InstanceData));
    // Fresh storage before the copy lets the driver hand out new memory instead of waiting for
    // draws that still read the old contents.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.instances.data());
  }

  // Draws one batch from the range of the shared instance buffer that starts at firstInstance, so
  // UploadInstances must have run for the current list. The material's shader kind picks the
  // program, the blending and the culling; uniforms that the program lacks are skipped.
  void DrawOne(const zv::DrawBatch& b, bool transparentPass) {
    const Material& m = *b.key.material;
    const ShaderKind kind = m.shader()->kind();
    const gl::Program& p = kind == ShaderKind::Ring                                       ? programs.ring
                           : (kind == ShaderKind::Sprite || kind == ShaderKind::Additive) ? programs.sprite
                                                                                          : programs.mesh;
    Use(p);
    // The shader multiplies this with the instance colour. Sending the material's colour as well
    // would apply it twice: a 0.5 grey would come out as 0.25.
    SetColor(p.color, b.colorInInstances ? Color{1, 1, 1, 1} : m.color());
    if (p.texST >= 0) {
      const Vector2 sc = m.mainTextureScale(), of = m.mainTextureOffset();
      glUniform4f(p.texST, sc.x, sc.y, of.x, of.y);
    }
    if (p.mode >= 0) glUniform1i(p.mode, kind == ShaderKind::Unlit ? 1 : 0);
    // Without the property the cut sits at 1e9, above any ordinary mesh, so nothing turns into a
    // ghost.
    if (p.depthCut >= 0)
      glUniform1f(p.depthCut, m.HasProperty(ShaderIds::Depth()) ? m.GetFloat(ShaderIds::Depth()) : 1e9f);
    if (p.arc >= 0) glUniform1f(p.arc, m.GetFloat(ShaderIds::Arc2()));
    SetColor(p.backColor, m.GetColor(ShaderIds::BackColor()));
    if (p.innerRadius >= 0) glUniform1f(p.innerRadius, m.GetFloat(ShaderIds::InnerRadius()));
    SetBlend(!transparentPass ? Blend::None : kind == ShaderKind::Additive ? Blend::Add : Blend::Alpha);
    // Rings, sprites and particles are flat and must show from behind too; solid meshes can drop
    // their back faces.
    const bool twoSided = kind != ShaderKind::Lit && kind != ShaderKind::Unlit;
    if (twoSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    // A texture named by the batch wins over the material's own.
    BindTexture(b.key.texture ? b.key.texture : m.mainTexture().get());

    const gl::Resources::GpuMesh& mesh = resources.Mesh(*b.key.mesh);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // GLES 3.0 has no base-instance draw call, so the pointers are moved to the batch's first
    // instance instead: firstInstance = 10 starts 10 * sizeof(InstanceData) bytes in.
    const size_t base = size_t(b.firstInstance) * sizeof(InstanceData);
    const GLsizei stride = sizeof(InstanceData);
    // A mat4 attribute takes four slots, one per column, here 3 to 6.
    for (GLuint col = 0; col < 4; ++col)
      glVertexAttribPointer(gl::kInstanceWorld + col, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + col * sizeof(Vector4)));
    glVertexAttribPointer(gl::kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(gl::kInstanceUvRect, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceData, uvRect)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(b.instanceCount));
    ++stats.drawCalls;
    stats.instances += int(b.instanceCount);
    // 100 instances of a mesh with 36 indices count as 1200 triangles.
    stats.triangles += int(b.instanceCount) * mesh.indexCount / 3;
  }

  // Draws the current list. Opaque batches go first and write depth, the sky then fills what they
  // left open, and transparent batches come last in their given order, so SortTransparent has to
  // run before this.
  void DrawBatches(bool withSky, const Camera* cam) {
    DrawScope drawing;
    UploadInstances();
    // Grouping by shader kind keeps program switches few. std::sort is not stable, so
    // firstInstance settles ties and keeps the list's own order within a kind.
    std::sort(list.opaque.begin(), list.opaque.end(), [](const zv::DrawBatch& a, const zv::DrawBatch& b) {
      const ShaderKind ka = a.key.material->shader()->kind(), kb = b.key.material->shader()->kind();
      return ka != kb ? ka < kb : a.firstInstance < b.firstInstance;
    });
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    for (const zv::DrawBatch& b : list.opaque) DrawOne(b, false);
    if (withSky && cam) DrawSky();
    // Transparent surfaces are tested against the opaque depth but do not write it, or a near one
    // could hide another drawn after it.
    glDepthMask(GL_FALSE);
    for (const zv::DrawBatch& b : list.transparent) DrawOne(b, true);
    // glClear obeys the depth mask too, so writes must be on again before the next depth clear.
    glDepthMask(GL_TRUE);
  }

  // Relies on the depth test being on and leaves depth writes off, which suits the transparent
  // pass that follows. Its triangle is counter-clockwise, so it survives culling whichever way the
  // last batch left that switch.
  void DrawSky() {
    const RenderSettings& s = RenderSettings::Current();
    Use(programs.sky);
    const Matrix4 inv = glm::inverse(view.viewProj);
    glUniformMatrix4fv(programs.sky.invViewProj, 1, GL_FALSE, glm::value_ptr(inv));
    SetVec3(programs.sky.skyTop, s.skyTopColor);
    SetVec3(programs.sky.skyHorizon, s.skyHorizonColor);
    SetBlend(Blend::None);
    glDepthMask(GL_FALSE);
    // Cleared depth is 1 and so is the sky's; with GL_LESS the sky would fail the test everywhere.
    glDepthFunc(GL_LEQUAL);  // the sky sits at the far plane, behind everything drawn
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    ++stats.drawCalls;
  }

  // --- triangles from the interface, trails and world text ----------------------------------
  void DrawUi(const UiDrawData& d, const Matrix4& viewProj, bool depthTest) {
    if (d.indices.empty()) return;
    DrawScope drawing;
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(d.vertices.size() * sizeof(UiVertex)), d.vertices.data(), GL_STREAM_DRAW);
    // Bound while uiVao is bound, so the binding lands in that vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(d.indices.size() * sizeof(uint32_t)), d.indices.data(),
                 GL_STREAM_DRAW);
    current = nullptr;  // the view differs from the camera's for overlays
    glUseProgram(programs.ui.id);
    glUniformMatrix4fv(programs.ui.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    SetBlend(Blend::Alpha);
    glDisable(GL_CULL_FACE);
    if (depthTest)
      glEnable(GL_DEPTH_TEST);
    else
      glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Batches draw in list order, and without depth writes a later one covers an earlier one where
    // they overlap.
    for (const UiBatch& b : d.batches) {
      if (!b.indexCount) continue;
      BindTexture(b.texture);
      glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(size_t(b.firstIndex) * sizeof(uint32_t)));
      ++stats.drawCalls;
      stats.triangles += int(b.indexCount / 3);
    }
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
  }

  // --- one camera ------------------------------------------------------------------------------
  void AddParticles(const RenderWorld& world, const Camera& cam, uint32_t mask, const Frustum& frustum) {
    for (ParticleSystem* ps : world.particleSystems()) {
      // Masking with 31 keeps the shift in the range that is defined for a 32-bit value.
      if (!(mask & (1u << (ps->gameObject()->layer() & 31)))) continue;
      scratch.clear();
      BatchKey key;
      if (!ps->AppendInstances(cam, scratch, key) || scratch.empty()) continue;
      const Bounds b = ps->particleBounds();
      if (!frustum.Intersects(b.min(), b.max())) continue;
      // One distance, from the eye to the middle of the bounds, places the whole system among the
      // transparent batches.
      DrawListBuilder::AddDynamic(key, scratch.data(), scratch.size(), glm::length(b.center - view.eye), list);
    }
  }

  void DrawWorldTriangles(const RenderWorld& world, const Camera& cam, uint32_t mask, const Frustum& frustum) {
    // Trails, world text and world canvases gather in one UiDrawData and go out with a single
    // upload. They are depth-tested, so solid objects in front hide them, and they come after the
    // transparent batches, over which they blend.
    ui.Clear();
    for (TrailRenderer* t : world.trails())
      if (mask & (1u << (t->gameObject()->layer() & 31))) t->BuildGeometry(cam, ui);
    for (const RenderWorld::TextEntry& t : world.textEntries())
      if ((mask & t.layerBit) && frustum.Intersects(t.lo, t.hi)) t.mesh->BuildGeometry(ui);
    for (CanvasSource* c : world.canvases())
      if (c->space() == CanvasSource::Space::World && (mask & c->layerBit())) c->BuildDrawData(ui);
    DrawUi(ui, view.viewProj, true);
  }

  // Binds the camera's target and clears it as its flags say (GL work: the draw stage).
  void BeginCamera(const Camera& cam) {
    DrawScope drawing;
    const Rect px = cam.pixelRect();
    if (const auto& rt = cam.targetTexture())
      glBindFramebuffer(GL_FRAMEBUFFER, resources.Target(*rt).fbo);
    else
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(GLint(px.x), GLint(px.y), GLsizei(px.width), GLsizei(px.height));
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera covering half
    // the screen would wipe the other half as well.
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(px.x), GLint(px.y), GLsizei(px.width), GLsizei(px.height));
    glDepthMask(GL_TRUE);
    switch (cam.clearFlags) {
      case CameraClearFlags::Skybox:
        // The colour is left alone because DrawSky later covers the pixels that opaque batches do
        // not.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::SolidColor: {
        const Color c = cam.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      case CameraClearFlags::Depth:
        // Keeps the picture of the cameras before it and draws over it without being hidden by
        // their depth.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::Nothing:
        break;
    }
  }

  // Renders one camera from clear to UI layer. The view has to be set before anything is built or
  // drawn, since culling, particle distances and Use all read it. The list is filled twice, first
  // for the world and then for the UI layer, and each filling is drawn before the next Clear.
  void RenderCamera(RenderWorld& world, Camera& cam) {
    BeginCamera(cam);
    view.viewProj = cam.viewProjectionMatrix();
    view.eye = cam.transform()->position();
    // The last camera's uniforms are still in the programs, so the first Use must upload again.
    current = nullptr;
    ++stats.cameras;
    const Frustum frustum = Frustum::FromMatrix(view.viewProj);

    // The world, without the UI layer.
    const uint32_t worldMask = cam.cullingMask & ~kUiLayerBit;
    list.Clear();
    builder.Build(world, view.viewProj, view.eye, worldMask, list);
    AddParticles(world, cam, worldMask, frustum);
    DrawListBuilder::SortTransparent(list);
    DrawBatches(cam.clearFlags == CameraClearFlags::Skybox, &cam);
    DrawWorldTriangles(world, cam, worldMask, frustum);

    // Canvases this camera shows, then 3D things on the UI layer over them.
    canvases.clear();
    for (CanvasSource* c : world.canvases())
      if (c->space() == CanvasSource::Space::Camera && c->renderCamera() == &cam) canvases.push_back(c);
    SortBySortingOrder(canvases);
    // Each canvas is built and drawn on its own, without a depth test, so the sorting order alone
    // decides which one covers another.
    for (CanvasSource* c : canvases) {
      ui.Clear();
      c->BuildDrawData(ui);
      DrawUi(ui, view.viewProj, false);
    }
    if (cam.cullingMask & kUiLayerBit) {
      list.Clear();
      builder.Build(world, view.viewProj, view.eye, kUiLayerBit, list);
      AddParticles(world, cam, kUiLayerBit, frustum);
      if (!list.opaque.empty() || !list.transparent.empty()) {
        {
          DrawScope drawing;
          // Drops the world's depth so that UI-layer objects are not hidden by it, while the
          // colours stay. This scope closes before DrawBatches opens its own.
          glClear(GL_DEPTH_BUFFER_BIT);
        }
        DrawListBuilder::SortTransparent(list);
        DrawBatches(false, &cam);
      }
    }
    // Left on, the scissor box would also cut off the overlays and the next frame's full clear.
    glDisable(GL_SCISSOR_TEST);
  }

  void DrawOverlays(RenderWorld& world) {
    const int w = Screen::width(), h = Screen::height();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    // One unit is one pixel, with the origin at the bottom left: on a screen 1280 wide, x = 640
    // lands in the middle. The depth range leaves room for tilted or offset elements.
    const Matrix4 pixels = glm::ortho(0.f, float(w), 0.f, float(h), -10000.f, 10000.f);
    canvases.clear();
    for (CanvasSource* c : world.canvases())
      if (c->space() == CanvasSource::Space::Overlay) canvases.push_back(c);
    SortBySortingOrder(canvases);
    for (CanvasSource* c : canvases) {
      ui.Clear();
      c->BuildDrawData(ui);
      DrawUi(ui, pixels, false);
    }
  }

  // Runs one frame. With no world it still clears the screen to black and leaves the counters at
  // zero. Otherwise the world is refreshed first, because the draw list builder expects that, and
  // the overlays come after the last camera so that they cover the whole picture.
  void Frame(RenderWorld* world) {
    stats = {};
    resources.NextFrame(++frame);
    {
      DrawScope drawing;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, Screen::width(), Screen::height());
      glDepthMask(GL_TRUE);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glFrontFace(GL_CCW);
      glCullFace(GL_BACK);
    }
    if (!world) return;
    world->Refresh();
    ui.atlas = &world->uiAtlas;
    Camera::GetAllCameras(cameras);
    for (Camera* cam : cameras) RenderCamera(*world, *cam);
    DrawOverlays(*world);
    // Keeps buffer work done between frames from changing the vertex array drawn last.
    glBindVertexArray(0);
    world->stats = stats;
    FrameProfiler::NoteDrawn(stats.drawCalls, stats.triangles);
    // A GL error means a fault of ours or a lost context: say so once, keep drawing.
    if (const GLenum e = glGetError(); e != GL_NO_ERROR && !reportedError) {
      Debug::LogError("renderer: GL error 0x", std::hex, unsigned(e), " while drawing a frame");
      reportedError = true;
    }
  }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, as the unique_ptr needs for deleting it.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::ok() const { return impl_->ok; }

void GlRenderer::OnGraphicsContextReset() {
  // Must come first. The assignment below builds the new Impl before destroying the old one, whose
  // destructor would otherwise delete new objects that happen to carry the same numbers.
  impl_->Forget();
  impl_ = std::make_unique<Impl>();  // programs and buffers again, in the new context
  if (!impl_->ok) Debug::LogError("renderer: the programs do not build again after the GL context was lost");
}

void GlRenderer::OnLowMemory() {
  impl_->resources.Trim();
  impl_->scratch.shrink_to_fit();
}

void GlRenderer::Render() {
  if (drawEveryFrame_) DrawFrame();
}

// Does nothing if the programs failed to build, and stats_ then keeps its earlier values. Callable
// directly when drawEveryFrame_ is off and Render skips drawing.
void GlRenderer::DrawFrame() {
  if (!impl_->ok) return;
  impl_->Frame(RenderWorld::Existing());
  stats_ = impl_->stats;
}

// Blocks until the GPU has carried out the commands issued so far.
void GlRenderer::Finish() const { glFinish(); }

// Reads the default framebuffer as tightly packed RGBA, top row first. On failure width and height
// are already set, but rgba is left as it was.
bool GlRenderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) const {
  width = Screen::width();
  height = Screen::height();
  std::vector<uint8_t> raw(size_t(width) * height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  if (glGetError() != GL_NO_ERROR) return false;
  rgba.resize(raw.size());
  // With a height of 720, output row 0 comes from GL row 719.
  const size_t row = size_t(width) * 4;
  for (int y = 0; y < height; ++y)  // GL rows run from the bottom
    std::copy_n(&raw[size_t(height - 1 - y) * row], row, &rgba[size_t(y) * row]);
  return true;
}

}  // namespace zv
