/*
 * Turns a track's keys into a pose offset at a moment of the clip. `AnimationTrack::Sample` wraps
 * each list that has keys in a short-lived `KeyList`, which finds the two keys around the time and
 * blends them; a list without keys leaves its part of the offset at rest. Rotations are blended as
 * angles and only then made into a quaternion.
 */
#include "engine/animation/AnimationClip.h"

#include <stdexcept>

namespace Engine {
namespace {

/// One list of keys with what is needed to read between them.
class KeyList {
public:
    KeyList(const std::vector<Vector3>& keys, KeyCurve curve, bool loop)
        : keys(keys), curve(curve), last(static_cast<int>(keys.size()) - 1), loop(loop) {}

    Vector3 Sample(float time) const {
        // `last == 0` is tested first because `Time` divides by it. The list must have a key,
        // which the caller checks.
        if (last == 0 || time <= Time(0)) return keys.front();
        if (time >= Time(last)) return keys.back();

        int key = 0;
        while (time >= Time(key + 1)) ++key;
        const float span = Time(key + 1) - Time(key);
        const float t = (time - Time(key)) / span;
        if (curve == KeyCurve::Linear) return LerpUnclamped(keys[key], keys[key + 1], t);

        const Vector3 eased = LerpUnclamped(keys[key], keys[key + 1], t * t * (3 - 2 * t));
        // This term is 0 at both keys, so the curve still meets them; in between it bends the
        // eased blend to leave and arrive at the tangents. They are slopes per clip, hence the
        // factor `span`.
        return eased + (Tangent(key) * (1 - t) - Tangent(key + 1) * t) * (span * t * (1 - t));
    }

private:
    float Time(int key) const { return static_cast<float>(key) / last; }
    Vector3 Slope(int key) const { return (keys[key + 1] - keys[key]) / (Time(key + 1) - Time(key)); }

    /// The harmonic mean of the slopes on both sides, and level at a turning point: that rules out overshooting.
    Vector3 Tangent(int key) const {
        Vector3 tangent;
        if (!loop && (key == 0 || key == last)) return tangent;

        // In a loop the first and last keys look across the seam. With `last` at 4 both use slopes
        // 3 and 0, so they get the same tangent and the cycle restarts smoothly.
        const Vector3 before = Slope(key == 0 ? last - 1 : key - 1);
        const Vector3 after = Slope(key == last ? 0 : key);
        for (int axis = 0; axis < 3; ++axis) {
            const float product = before[axis] * after[axis];
            // Slopes of 1 and 3 give 1.5. The test also keeps the divisor from being 0.
            if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
        }
        return tangent;
    }

    const std::vector<Vector3>& keys;
    KeyCurve curve;
    int last;
    bool loop;
};

}  // namespace

PoseOffset Lerp(const PoseOffset& from, const PoseOffset& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

// Turns about the x axis look the same in that mirror, while those about y and z reverse; scale
// has no side to swap.
PoseOffset Mirrored(PoseOffset offset) {
    offset.position.x = -offset.position.x;
    offset.rotation.y = -offset.rotation.y;
    offset.rotation.z = -offset.rotation.z;
    return offset;
}

void AnimationTrack::Fields(FieldVisitor& field) {
    field("position", position);
    field("rotation", rotation);
    field("scale", scale);
    field("curve", curve);
    field("phase", phase);
    field("twin", twin);
}

PoseOffset AnimationTrack::Sample(float time, bool loop) const {
    PoseOffset offset;
    if (!position.empty()) offset.position = KeyList(position, curve, loop).Sample(time);
    if (!rotation.empty()) offset.rotation = Quaternion::Euler(KeyList(rotation, curve, loop).Sample(time));
    if (!scale.empty()) offset.scale = KeyList(scale, curve, loop).Sample(time);
    return offset;
}

void AnimationClip::Fields(FieldVisitor& field) {
    field("length", length);
    field("loop", loop);
    field("tracks", tracks);

    // Written as a negation so that NaN is refused too. Playback divides by the length.
    if (!(length > 0)) throw std::invalid_argument("a clip's length must be positive");
}

}  // namespace Engine
