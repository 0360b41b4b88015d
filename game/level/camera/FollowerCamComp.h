#pragma once

#include "engine/math/Quaternion.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::CameraSystems {

/// On the camera for as long as it follows. Offsets are from the target, in the frame of the track.
struct FollowerCamComp {
    Vector3 initPositionOffset;
    /// For a long flag.
    Vector3 maxPositionOffset;
    Quaternion initRotation;
    Quaternion maxRotation;
    Vector3 positionOffset;
    Quaternion localRotation;
};

struct FollowerCamTargetComp {};

class FollowerCamSerialized final : public SerializedValue<FollowerCamComp> {};
class FollowerCamTargetSerialized final : public SerializedValue<FollowerCamTargetComp> {};

}  // namespace BroltGame::CameraSystems
