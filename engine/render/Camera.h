#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// A perspective view along its object's forward axis, filling the screen.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points likewise in pixels. Their z is the depth
/// in front of the camera, in world units.
class Camera final : public Behaviour {
public:
    /// The first enabled camera that is not an overlay; null when there is none.
    static Ref<Camera> Main();

    /// Authored: the public fields, with `layers` (all by default) and `hiddenLayers` for the mask.
    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    Matrix4x4 View() const;
    Matrix4x4 Projection() const;
    Frustum FrustumPlanes() const;
    /// Half the width and height of the view, one unit in front of the camera.
    Vector2 HalfExtents() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Vertical, in degrees. On a screen narrower than 9:16 it widens, so that nothing is lost at the sides.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask cullingMask = Layers::Everything;

    /// Drawn only as part of the main camera's stack.
    bool overlay = false;
    /// Drawn over this camera's picture in order, each with a depth buffer of its own.
    std::vector<Ref<Camera>> stack;

private:
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace Engine
