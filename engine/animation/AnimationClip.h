#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace Engine {

/// How far a target is from its pose at rest.
struct PoseOffset {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
};

PoseOffset Lerp(const PoseOffset& from, const PoseOffset& to, float t);
/// As seen in a mirror that stands in the yz plane.
PoseOffset Mirrored(PoseOffset offset);

/// `Smooth` passes through the keys without a jolt and never overshoots them.
enum class KeyCurve { Smooth, Linear };

constexpr std::array<std::string_view, 2> EnumNames(KeyCurve) { return {"smooth", "linear"}; }

/// The keys of one target. Those of each list are spread evenly from the clip's start to its end.
struct AnimationTrack {
    static constexpr float NoTwin = -1;

    void Fields(FieldVisitor& field);
    /// `time` runs from 0 to 1.
    PoseOffset Sample(float time, bool loop) const;

    std::vector<Vector3> position;
    std::vector<Vector3> rotation;  ///< degrees, blended as numbers, so that 0 to 360 is a whole turn
    std::vector<Vector3> scale;
    KeyCurve curve = KeyCurve::Smooth;

    // Fractions of a looping clip's cycle.
    float phase = 0;
    /// Also moves the twin bone, mirrored and this much further on, unless that has a track of its own.
    float twin = NoTwin;
};

class AnimationClip final : public Asset {
public:
    void Fields(FieldVisitor& field) override;

    float length = 1;  ///< seconds
    bool loop = true;
    /// By the name of an object below the animator; "." is the animator's own.
    Named<AnimationTrack> tracks;
};

}  // namespace Engine
