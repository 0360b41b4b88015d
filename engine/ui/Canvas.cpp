/*
 * Fits outermost canvases to the screen or to a camera's view, and turns the graphics below them
 * into draws. Collecting comes in two passes, one for each camera and one for the screen, and the
 * render mode decides which of them a canvas answers. Both end in AddDraws, which walks the
 * hierarchy and lets the graphics paint into one mesh that is filled anew each time. A nested
 * canvas adds nothing itself, as the outermost one's walk covers its part.
 */
#include "engine/ui/Canvas.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UI.h"
#include "engine/ui/internal/CanvasMesh.h"
#include "engine/ui/internal/CanvasWalk.h"

namespace Engine {
namespace {

/// Added to a camera canvas's sorting order: it writes no depth, so blended things behind it must be drawn first.
constexpr int AfterTheScene = 10000;

// Holds plain pointers without owning them; OnDisable has to take a canvas out again.
std::vector<Canvas*> enabledCanvases;

void SetWorldPose(Transform& transform, Vector3 position, Quaternion rotation, float scale) {
    transform.SetPositionAndRotation(position, rotation);
    // Divides out the parent's scale to reach the wanted world scale: 2 below a parent scaled by 4
    // gives a local 0.5.
    transform.SetLocalScale(Vector3(scale) / (transform.Parent() ? transform.Parent()->LossyScale() : Vector3(1)));
}

}  // namespace

// Defined here because the header merely declares CanvasMesh, and the unique_ptr needs the full
// type to delete it.
Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::Fields(FieldVisitor& field) {
    field("renderMode", renderMode);
    field("sortingOrder", sortingOrder);
    field("camera", camera);
    field("planeDistance", planeDistance);
}

void Canvas::OnValidate() {
    if (!GetTransform().AsRect()) throw std::logic_error("a Canvas needs an object with a rect");
}

void Canvas::OnEnable() {
    // Comes first, so that a canvas without a rect throws before it is registered, and FitToScreen
    // can rely on the rect.
    OnValidate();
    Drawable::OnEnable();
    enabledCanvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(enabledCanvases, this);
}

const std::vector<Canvas*>& Canvas::All() { return enabledCanvases; }

Ref<Canvas> Canvas::RootOf(const Transform& transform) {
    const Ref<Canvas> above = transform.Parent() ? RootOf(*transform.Parent()) : nullptr;
    // The search goes to the top first, so a canvas on this object counts only when there is none
    // above it.
    return above ? above : transform.GetSceneObject().GetComponent<Canvas>();
}

bool Canvas::IsRoot() const { return !GetTransform().Parent() || !RootOf(*GetTransform().Parent()); }

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = GetSceneObject().GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor(Screen::Size()) : 1;
}

Ref<Camera> Canvas::ViewCamera() const { return camera ? camera : Camera::Main(); }

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::World || !IsRoot()) return;

    RectTransform& rect = *GetTransform().AsRect();
    const float scaleFactor = ScaleFactor();
    const Vector2 size = Screen::Size() / scaleFactor;
    // The layout is written only when the size differs, whereas the pose below is set on each
    // call. A 2160 x 3840 screen at factor 2 gives a canvas of 1080 x 1920 units.
    if (rect.GetRect() != Rect{size * -0.5f, size}) {
        RectTransform::Layout screen;
        screen.sizeDelta = size;
        rect.SetLayout(screen);
    }

    if (renderMode == RenderMode::Overlay) {
        SetWorldPose(rect, {Screen::Size() * 0.5f, 0}, {}, scaleFactor);
    } else if (const Ref<Camera> viewer = ViewCamera()) {
        const Transform& eye = viewer->GetTransform();
        // Makes the canvas as tall as the view at that distance: with a half extent of 0.5, a
        // distance of 2 and 1000 units of height, the scale is 0.002. Without a camera the old
        // pose stays.
        SetWorldPose(rect, eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
                     2 * viewer->HalfExtents().y * planeDistance / size.y);
    }
}

void Canvas::CollectDraws(const Camera& viewer, DrawList& draws) {
    if (renderMode == RenderMode::Camera && ViewCamera().Get() == &viewer) AddDraws(draws);
    if (renderMode == RenderMode::World && IsInView(viewer)) AddDraws(draws);
}

void Canvas::CollectScreenDraws(DrawList& draws) {
    if (renderMode == RenderMode::Overlay) AddDraws(draws);
}

bool Canvas::IsInView(const Camera& viewer) const {
    constexpr float Overhang = 3;  // children may stick out of the canvas's own rectangle

    const Rect& area = GetTransform().AsRect()->GetRect();
    // The box is built from the diagonal, equal on all axes: a 300 x 400 canvas gives 500 * 3 =
    // 1500.
    const Bounds box{{area.Center(), 0}, Vector3(Magnitude(area.size) * Overhang)};
    return Intersects(viewer.FrustumPlanes(), box.Transformed(GetTransform().LocalToWorld()));
}

void Canvas::AddDraws(DrawList& draws) {
    if (!IsRoot()) return;
    if (!mesh) mesh = std::make_unique<CanvasMesh>();

    mesh->Begin();
    WalkCanvas(*this, UI::PressedControl(), [this](UIBehaviour& part, const Rect& area, const Placement& placement) {
        if (auto* graphic = dynamic_cast<Graphic*>(&part)) {
            // Paint adds shapes in the object's own space, so the placement must be set before it.
            mesh->Place(placement);
            graphic->Paint(area, *mesh);
        }
    });
    mesh->End();
    mesh->AddDraws(GetTransform().LocalToWorld(), draws, renderMode == RenderMode::Camera ? AfterTheScene : 0);
}

}  // namespace Engine
