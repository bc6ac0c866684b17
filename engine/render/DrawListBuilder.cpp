/*
 * Turns the live cameras, canvases and mesh renderers into the vertices and batches of a DrawList.
 * Build sets the order and adds a view before anything is drawn with it; DrawCanvas then walks a
 * canvas's tree through DrawNode, and Emit or EmitMesh appends the geometry. A Scope passed down
 * the walk carries the view, group alpha, clip and stencil depth, so a change made for one subtree
 * does not reach its siblings. Vertices go in first, because the bounds that choose the batch are
 * measured from them.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/render/GuiPass.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Clamping comes first because a byte would wrap: 1.2 would become 306 and end as 50. 0.5 gives
// 127.5, which rounds to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

DrawVertex ToVertex(Vector3 world, Color color, Vector2 uv) {
  return {world.x, world.y, world.z, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a), uv.x, uv.y};
}

// Left-handed projections: the camera looks along its local +z.
Matrix4x4 Projection(const Camera& camera) {
  Matrix4x4 p;
  const float n = camera.nearClipPlane, f = camera.farClipPlane;
  const float halfHeight = camera.orthographic ? camera.orthographicSize
                                               : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  const float halfWidth = halfHeight * camera.Aspect();
  p.m[0][0] = 1 / halfWidth;
  p.m[1][1] = 1 / halfHeight;
  if (camera.orthographic) {
    // Depth runs from -1 at the near plane to 1 at the far one. With n = 1 and f = 3 this row is 1
    // and -2, so z = 1 gives -1 and z = 3 gives 1.
    p.m[2][2] = 2 / (f - n);
    p.m[2][3] = -(f + n) / (f - n);
    p.m[3][3] = 1;
  } else {
    p.m[2][2] = (f + n) / (f - n);
    p.m[2][3] = -2 * f * n / (f - n);
    // Clip w becomes the distance along the view axis, so it is positive in front of the camera
    // and not behind it; BoundsFrom relies on that sign.
    p.m[3][2] = 1;
  }
  return p;
}

bool Alive(const Component& c) { return c.IsActiveAndEnabled(); }

// A canvas draws in its own place when it is a root or overrides the sorting.
bool DrawsOnItsOwn(Canvas& canvas) { return canvas.IsRootCanvas() || canvas.overrideSorting; }

float ApplyGroups(const GameObject& object, float alpha) {
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    // An incoming 0.5 and a group of 0.5 give 0.25; a group that ignores its parents starts again
    // from its own 0.5.
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
  }
  return alpha;
}

// A plain rectangle: an image without a sprite, or no graphic at all, not rotated.
bool ClipsByRectangle(const Transform& node, const Graphic* graphic) {
  const auto* image = dynamic_cast<const Image*>(graphic);
  const bool plain = !graphic || (image && !image->sprite()) || (!image && !graphic->mainTexture());
  const Quaternion r = node.Rotation();
  // The parts are the axis times the sine of half the angle, so about 0.01 degrees passes as
  // unrotated. A half turn has a part of 1 and takes the stencil way, although its outline is
  // still upright.
  return plain && std::abs(r.x) < 1e-4f && std::abs(r.y) < 1e-4f && std::abs(r.z) < 1e-4f;
}

// Draw items of one camera: a canvas or a mesh renderer, by sorting order.
using CameraItem = std::variant<Canvas*, Renderer*>;
int SortingOf(const CameraItem& item) {
  return std::holds_alternative<Canvas*>(item) ? std::get<Canvas*>(item)->EffectiveSortingOrder()
                                               : std::get<Renderer*>(item)->sortingOrder;
}
}  // namespace

void DrawListBuilder::Build(DrawList& list, int width, int height) {
  list.Clear();
  DrawListBuilder builder(list, width, height);
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : Canvas::ActiveCanvases())
    if (Alive(*canvas) && DrawsOnItsOwn(*canvas)) canvases.push_back(canvas);
  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::AllCameras())
    if (Alive(*camera)) cameras.push_back(camera);
  // A stable sort keeps cameras of equal depth in the order they were listed; the sorts of items
  // and overlay canvases do the same for equal sorting orders.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  auto seenThrough = [](Canvas* canvas) {
    // The root decides for nested canvases too, so one that overrides the sorting is still seen
    // through its root's camera.
    Canvas* root = canvas->RootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera;
  };
  for (Camera* camera : cameras) {
    const int view = builder.AddView(camera);
    std::vector<CameraItem> items;
    for (Canvas* canvas : canvases)
      if (seenThrough(canvas) == camera) items.emplace_back(canvas);
    // Renderers are not tied to a camera: each live one is drawn again in every camera's view.
    for (Renderer* renderer : Renderer::ActiveRenderers())
      if (Alive(*renderer)) items.emplace_back(renderer);
    std::stable_sort(items.begin(), items.end(),
                     [](const CameraItem& a, const CameraItem& b) { return SortingOf(a) < SortingOf(b); });
    for (const CameraItem& item : items) {
      if (auto* canvas = std::get_if<Canvas*>(&item)) builder.DrawCanvas(**canvas, view);
      else builder.EmitMesh(*std::get<Renderer*>(item), view);
    }
  }
  std::vector<Canvas*> overlay;
  for (Canvas* canvas : canvases) {
    Camera* camera = seenThrough(canvas);
    // A canvas whose camera is missing or not active falls back to the screen's own view instead
    // of vanishing.
    if (!camera || !Alive(*camera)) overlay.push_back(canvas);
  }
  std::stable_sort(overlay.begin(), overlay.end(),
                   [](Canvas* a, Canvas* b) { return a->EffectiveSortingOrder() < b->EffectiveSortingOrder(); });
  const int screenView = builder.AddView(nullptr);
  for (Canvas* canvas : overlay) builder.DrawCanvas(*canvas, screenView);
  // This has to come before Finish, which lays out the indices of the batches that exist by then.
  GuiPass::Draw(list, screenView, height);
  list.Finish();
}

int DrawListBuilder::AddView(const Camera* camera) {
  DrawView view;
  if (camera) {
    const Transform& t = *camera->transform();
    // The camera's place is built with a scale of one, so a scaled camera object does not stretch
    // the picture.
    view.viewProjection = Projection(*camera) * Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
    view.viewport = camera->PixelRect();
  } else {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // One world unit is one pixel here, with the origin in the bottom-left corner. BoundsFrom uses
    // the screen flag to skip the projection.
    view.viewProjection = Matrix4x4::Ortho(0, w, 0, h, -1000, 1000);
    view.viewport = {0, 0, w, h};
    view.screen = true;
  }
  list_.views.push_back(view);
  return static_cast<int>(list_.views.size()) - 1;
}

void DrawListBuilder::DrawCanvas(Canvas& canvas, int view) {
  const Transform* parent = canvas.transform()->Parent();
  // The walk starts at the canvas, so the groups above it are gathered here. It begins with the
  // parent because DrawNode applies the canvas's own groups, which would otherwise count twice.
  const float alpha = parent ? CanvasGroup::GroupAlpha(*parent) : 1.0f;
  DrawNode(*canvas.transform(), canvas, Scope{view, alpha, {}, 0});
}

void DrawListBuilder::DrawNode(const Transform& node, const Canvas& canvas, Scope scope) {
  const GameObject& object = *node.gameObject();
  if (!object.ActiveSelf()) return;
  // Build has already listed such a canvas as an item of its own, so walking into it here would
  // draw it twice. The canvas being drawn is excepted, or it would skip itself.
  if (auto* nested = object.GetComponent<Canvas>(); nested && nested != &canvas && nested->Enabled() && nested->overrideSorting)
    return;
  // An alpha of 0 does not end the walk, since a group further down may ignore its parents and be
  // visible again.
  scope.alpha = ApplyGroups(object, scope.alpha);
  Graphic* graphic = object.GetComponent<Graphic>();
  // A disabled graphic hides only itself; the children are still walked.
  if (graphic && !graphic->Enabled()) graphic = nullptr;
  if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->Enabled())
    return DrawMasked(node, canvas, graphic, mask->showMaskGraphic, scope);
  if (graphic) Emit(*graphic, scope);
  DrawChildren(node, canvas, scope);
}

void DrawListBuilder::DrawMasked(const Transform& node, const Canvas& canvas, Graphic* graphic, bool showGraphic,
                                 Scope scope) {
  if (ClipsByRectangle(node, graphic)) {
    if (graphic && showGraphic) Emit(*graphic, scope);
    // The mask's own graphic was drawn with the outer clip; the narrower one holds for the
    // children only, as scope is this call's copy.
    scope.clip = ScreenClip(node, scope);
    return DrawChildren(node, canvas, scope);
  }
  // At depth 0 the Push raises the shape from 0 to 1, the children draw where the stencil is 1,
  // and the Pop lowers it to 0 again. The Pop takes the outer scope, so that it covers the same
  // pixels as the Push and leaves siblings a matching stencil.
  Emit(*graphic, scope, StencilStep::Push, showGraphic);
  Scope inside = scope;
  ++inside.stencilDepth;
  DrawChildren(node, canvas, inside);
  Emit(*graphic, scope, StencilStep::Pop, false);
}

void DrawListBuilder::DrawChildren(const Transform& node, const Canvas& canvas, const Scope& scope) {
  for (int i = 0; i < node.ChildCount(); ++i) DrawNode(*node.GetChild(i), canvas, scope);
}

void DrawListBuilder::Emit(Graphic& graphic, const Scope& scope, StencilStep step, bool colorWrite) {
  // Only ordinary draws are dropped when fully transparent; a mask's Push and Pop are both kept,
  // so they stay paired.
  if (step == StencilStep::Test && scope.alpha <= 0) return;
  const VertexHelper& geometry = graphic.Geometry();
  if (geometry.CurrentIndexCount() == 0) return;
  DrawBatch states;
  states.texture = graphic.mainTexture();
  states.material = graphic.material();
  states.view = scope.view;
  states.clip = scope.clip;
  states.stencilDepth = scope.stencilDepth;
  states.stencil = step;
  states.colorWrite = colorWrite;
  const Matrix4x4 toWorld = graphic.transform()->LocalToWorldMatrix();
  // The graphic's indices count from its own first vertex and are shifted by this base: with 100
  // vertices already in the list, 0, 1, 2 become 100, 101, 102.
  const auto base = static_cast<uint32_t>(list_.vertices.size());
  for (const UIVertex& v : geometry.Vertices()) {
    Color color = v.color;
    color.a *= scope.alpha;
    list_.vertices.push_back(ToVertex(toWorld.MultiplyPoint3x4(v.position), color, v.uv0));
  }
  std::vector<uint32_t>& indices = list_.IndicesFor(states, BoundsFrom(base, scope.view));
  for (int index : geometry.Indices()) indices.push_back(base + static_cast<uint32_t>(index));
}

// The renderer's mesh with its shared material and that material's texture.
void DrawListBuilder::EmitMesh(const Renderer& renderer, int view) {
  const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
  if (!mesh || mesh->triangles.empty() || !mesh->IsValid()) return;
  DrawBatch states;
  states.material = renderer.sharedMaterial;
  states.texture = states.material ? states.material->mainTexture : nullptr;
  // The clip and stencil fields keep their defaults, so canvas masks do not affect meshes.
  states.view = view;
  const Matrix4x4 toWorld = renderer.transform()->LocalToWorldMatrix();
  const auto base = static_cast<uint32_t>(list_.vertices.size());
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    // Colours and texture coordinates may be shorter than the vertices; the rest get white and
    // zero.
    const Color color = i < mesh->colors.size() ? mesh->colors[i] : Color::White();
    const Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2::Zero();
    list_.vertices.push_back(ToVertex(toWorld.MultiplyPoint3x4(mesh->vertices[i]), color, uv));
  }
  std::vector<uint32_t>& indices = list_.IndicesFor(states, BoundsFrom(base, view));
  for (int index : mesh->triangles) indices.push_back(base + static_cast<uint32_t>(index));
}

// The framebuffer extent of the vertices from `first` on. The screen's own
// view maps world points to pixels as they are; a camera's goes through its
// projection, and a draw reaching behind the camera is taken as everywhere.
DrawBounds DrawListBuilder::BoundsFrom(uint32_t first, int view) const {
  const DrawView& v = list_.views[static_cast<size_t>(view)];
  // The box starts inside out, so the first vertex sets all four sides.
  DrawBounds b{1e30f, 1e30f, -1e30f, -1e30f};
  for (size_t i = first; i < list_.vertices.size(); ++i) {
    const DrawVertex& p = list_.vertices[i];
    float x = p.x, y = p.y;
    if (!v.screen) {
      const Vector4 clip = v.viewProjection * Vector4{p.x, p.y, p.z, 1};
      // Dividing by a w of zero or less would mirror or blow up the point. Bounds that cover
      // everything keep later draws from being moved before this one.
      if (clip.w <= 1e-6f) return DrawBounds::Everywhere();
      // In a viewport 800 wide starting at 0, a clip x / w of 0.5 lands at 0.75 * 800 = 600.
      x = v.viewport.x + (clip.x / clip.w * 0.5f + 0.5f) * v.viewport.width;
      y = v.viewport.y + (clip.y / clip.w * 0.5f + 0.5f) * v.viewport.height;
    }
    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
  }
  return b;
}

ClipRect DrawListBuilder::ScreenClip(const Transform& node, const Scope& scope) const {
  const auto* rect = dynamic_cast<const RectTransform*>(&node);
  // Without a rectangle there is nothing to clip by, so the children keep the clip they had.
  if (!rect) return scope.clip;
  const DrawView& view = list_.views[static_cast<size_t>(scope.view)];
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vector3& corner : rect->GetWorldCorners()) {
    const Vector3 ndc = view.viewProjection.MultiplyPoint(corner);
    const float sx = view.viewport.x + (ndc.x * 0.5f + 0.5f) * view.viewport.width;
    const float sy = view.viewport.y + (ndc.y * 0.5f + 0.5f) * view.viewport.height;
    x0 = std::min(x0, sx), y0 = std::min(y0, sy), x1 = std::max(x1, sx), y1 = std::max(y1, sy);
  }
  const ClipRect own{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                     static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0)), true};
  // Nested masks can only narrow the clip, since the outer one is always intersected.
  return scope.clip.Intersect(own);
}

}  // namespace Engine
