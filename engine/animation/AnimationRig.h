#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Engine {

class AnimationLayerPlayer;
class Transform;

/// The transforms that one animator moves, with their poses at rest.
class AnimationRig {
public:
    /// Takes the present poses for those at rest. Throws std::invalid_argument when a target is missing.
    AnimationRig(const AnimatorController& controller, Transform& root);

    /// The first of that name below `root`, depth first, or null.
    static Transform* Find(const Transform& root, std::string_view name);

    /// Targets that have been destroyed are passed over.
    void Pose(std::span<AnimationLayerPlayer> layers);

private:
    struct Bone {
        Ref<Transform> transform;
        const AnimatorController::Target* moves;
        Vector3 position;  ///< of a UI rectangle, the anchored one
        Quaternion rotation;
        Vector3 scale;
    };

    std::vector<Bone> bones;
    std::vector<PoseOffset> pose;
};

}  // namespace Engine
