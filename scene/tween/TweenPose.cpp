#include "scene/tween/TweenPose.h"

namespace Brolt::Tween {

TweenPose TweenPose::Of(const Transform& transform, bool isLocal) {
    if (isLocal) return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void TweenPose::ApplyTo(Transform& transform, bool isLocal) const {
    transform.SetLocalScale(scale);

    // A round trip through world space rounds, and loses the place altogether under a parent of scale 0.
    const TweenPose current = Of(transform, isLocal);
    if (current.pos == pos && current.rot == rot) return;

    if (isLocal) {
        transform.SetLocalPosition(pos);
        transform.SetLocalRotation(rot);
    } else {
        transform.SetPositionAndRotation(pos, rot);
    }
}

}  // namespace Brolt::Tween
