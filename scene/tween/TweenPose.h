#pragma once

#include "engine/scene/Transform.h"
#include "scene/Namespaces.h"

namespace Brolt::Tween {

/// The three channels that steps write. Position and rotation are in the timeline's space; the scale is always local.
struct TweenPose {
    Vector3 pos;
    Quaternion rot;
    Vector3 scale{1, 1, 1};

    static TweenPose Of(const Transform& transform, bool isLocal);
    void ApplyTo(Transform& transform, bool isLocal) const;
};

}  // namespace Brolt::Tween
