#pragma once

#include "engine/math/Geometry.h"
#include "scene/Namespaces.h"

namespace Brolt::Components {

/// The pointer in this frame. A scene with a `RawInputSystem` has exactly one.
struct RawInputComp {
    bool isFingerDown = false;
    bool isFingerDownThisFrame = false;
    bool isFingerUpThisFrame = false;
    /// Pressed or not.
    bool isOnUI = false;
    /// Pixels from the bottom left.
    Vector3 mouseScreenPos;

    bool isFingerDownNoUI() const { return isFingerDown && !isOnUI; }
    bool isFingerDownThisFrameNoUI() const { return isFingerDownThisFrame && !isOnUI; }

    /// From the main camera through the pointer.
    Ray InputRay() const;
    // Where that ray's line meets an axis-aligned plane.
    Vector3 InputRayAtX(float x) const;
    Vector3 InputRayAtY(float y) const;
    Vector3 InputRayAtZ(float z) const;
};

}  // namespace Brolt::Components
