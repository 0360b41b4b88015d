#pragma once

#include "engine/render/Camera.h"
#include "framework/Namespaces.h"

/// For a camera that looks along the z axis at a flat world.
namespace BroltLib::CameraExtensions {

inline Vector2 BrxTopRight(const Camera& camera) { return Vector2(camera.ViewportToWorldPoint({1, 1, 1})); }

inline Vector2 BrxBottomLeft(const Camera& camera) { return Vector2(camera.ViewportToWorldPoint({0, 0, 0})); }

inline Vector2 BrxSize(const Camera& camera) { return BrxTopRight(camera) - BrxBottomLeft(camera); }

/// The edges of the view do not count.
inline bool BrxContainsPoint(const Camera& camera, Vector2 worldPos) {
    const Vector3 point = camera.WorldToViewportPoint(Vector3(worldPos, 0));
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

}  // namespace BroltLib::CameraExtensions
