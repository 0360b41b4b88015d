/*
 * Finds the main camera and converts between world, viewport and screen points. Enabled cameras
 * are listed in the order of enabling, and the first that is no overlay is the main one.
 * `HalfExtents` is the one measure of the view's width and height: the projection matrix and the
 * point conversions all rest on it, so a change there keeps drawing and picking in agreement.
 * Screen conversions go through viewport points.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

std::vector<Ref<Camera>> enabledCameras;

Ref<Camera> FirstBaseCamera(const std::vector<Ref<Camera>>& cameras) {
    const auto found = std::ranges::find_if(
        cameras, [](Ref<Camera> camera) { return camera && camera->Enabled() && !camera->overlay; });
    return found == cameras.end() ? nullptr : *found;
}

std::vector<std::string> LayerNames(LayerMask mask) {
    std::vector<std::string> names;
    for (int layer = 0; layer < Layers::Count; ++layer) {
        const std::string name = Layers::LayerToName(layer);
        if (Layers::Contains(mask, layer) && !name.empty()) names.push_back(name);
    }
    return names;
}

}  // namespace

Ref<Camera> Camera::Main() {
    if (const Ref<Camera> camera = FirstBaseCamera(enabledCameras)) return camera;
    return FirstBaseCamera(Scene::FindObjectsOfType<Camera>());  // while a scene wakes, its camera's turn may be later
}

void Camera::Fields(FieldVisitor& field) {
    field("fieldOfView", fieldOfView);
    field("nearClip", nearClip);
    field("farClip", farClip);
    field("overlay", overlay);
    field("stack", stack);

    std::vector<std::string> shown;
    // Filled from the present mask, so that a visitor that leaves the field alone keeps these
    // layers hidden.
    std::vector<std::string> hidden = LayerNames(~cullingMask);
    field("layers", shown);
    field("hiddenLayers", hidden);
    // No listed layers means all of them, and hiding wins over showing: A and B shown with B
    // hidden leaves A.
    cullingMask = (shown.empty() ? Layers::Everything : Layers::Mask(shown)) & ~Layers::Mask(hidden);
}

void Camera::OnValidate() {
    constexpr float StraightAngle = 180;
    // At 0 the view would have no width to divide by, and at 180 the tangent of half the angle has
    // no finite value.
    if (fieldOfView <= 0 || fieldOfView >= StraightAngle) throw std::invalid_argument("fieldOfView is out of range");
    if (nearClip <= 0 || farClip <= nearClip) throw std::invalid_argument("nearClip must lie between 0 and farClip");
}

void Camera::OnEnable() { enabledCameras.emplace_back(this); }

void Camera::OnDisable() {
    // Clears out references to destroyed cameras along with this one.
    std::erase_if(enabledCameras, [this](Ref<Camera> camera) { return !camera || camera.Get() == this; });
}

Matrix4x4 Camera::View() const {
    // The object's scale is left out, as it is in `WorldToViewportPoint`.
    return Inverse(TRS(GetTransform().Position(), GetTransform().Rotation(), Vector3{1}));
}

Matrix4x4 Camera::Projection() const {
    const Vector2 half = HalfExtents() * nearClip;
    // The sides are given at the near plane, hence the factor `nearClip` above. Depth runs from -1
    // to 1, with z pointing forward.
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Frustum Camera::FrustumPlanes() const { return FrustumOf(Projection() * View()); }

Vector2 Camera::HalfExtents() const {
    constexpr float DesignAspect = 9.0f / 16;
    const float aspect = Screen::Size().x / Screen::Size().y;
    // On an aspect of 0.5 the factor is 0.5625 / 0.5 = 1.125. Multiplied by the aspect again, the
    // half width is the tangent times 0.5625, just as at 9:16.
    const float halfHeight = std::tan(fieldOfView * DegToRad / 2) * std::max(1.0f, DesignAspect / aspect);
    return {halfHeight * aspect, halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    // In the camera's own plane there is no projection, and the division would be by zero.
    if (local.z == 0) return {};
    // A point on the right edge gives 1 / 2 + 0.5 = 1 for x. Behind the camera x and y come out
    // mirrored, so callers must look at the sign of z.
    return {Vector2{local} / (HalfExtents() * local.z) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Undoes `WorldToViewportPoint`: the offset from the centre grows with the depth in z.
    const Vector3 local{(Vector2{viewport} * 2.0f - 1.0f) * HalfExtents() * viewport.z, viewport.z};
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const { return viewport * Vector3{Screen::Size(), 1}; }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const { return screen / Vector3{Screen::Size(), 1}; }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Both points lie under the same pixel, on the near and the far plane, so their difference is
    // the line of sight.
    const Vector3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

}  // namespace Engine
