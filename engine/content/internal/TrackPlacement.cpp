/*
 * Places made objects either on a spline or relative to their present local position. The
 * constructor looks up the root's first track once, and `Place` falls back to it when a plan has
 * no `on`. Lane and height are added to the local position, so a lane of 2 on an object at x = 1
 * gives 3. With `at`, that sum is an offset in the frame of the track sample, and the object's own
 * rotation is applied on top of the track's.
 */
#include "engine/content/internal/TrackPlacement.h"

#include "engine/content/internal/Arithmetic.h"
#include "engine/content/internal/MathValues.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Content {
namespace {

SplineSample SampleAt(const SplineCurve& track, const ObjectPlan& plan) {
    const double length = track.Length();
    // With `at: end - 5`, `beyondAt` 2 and a track 100 long, the distance is 97.
    const double distance =
        plan.beyondAt + Calculate(plan.at.Text(), [length](std::string_view name) {
            if (name != "end") throw ContentError("expected a distance or 'end', found '" + std::string(name) + "'");
            return length;
        });
    return track.SampleAt(distance);
}

}  // namespace

TrackPlacement::TrackPlacement(const SceneObject& root) : firstTrack(root.GetComponentInChildren<SplineCurve>(true)) {}

void TrackPlacement::Place(ObjectPlan& plan) const {
    if (!plan.at && !plan.lane && !plan.height && plan.beyondAt == 0) return;

    Transform& transform = plan.made->GetTransform();
    Vector3 offset;
    Read(plan.lane, offset.x);
    Read(plan.height, offset.y);
    offset += transform.LocalPosition();
    // Without `at` there is no track, so `beyondAt` moves the object along the local forward axis.
    if (!plan.at) return transform.SetLocalPosition(offset + Axis::Forward * static_cast<float>(plan.beyondAt));

    // `Answering` gives errors that have no place yet, such as the unknown name above, the place
    // of `at`.
    const SplineSample sample = plan.at.Answering([&] { return SampleAt(TrackOf(plan), plan); });
    transform.SetPositionAndRotation(sample.position + sample.Rotation() * offset,
                                     sample.Rotation() * transform.LocalRotation());
}

const SplineCurve& TrackPlacement::TrackOf(ObjectPlan& plan) const {
    if (!plan.on) {
        if (!firstTrack) plan.at.Refuse("there is no SplineCurve to place this on");
        return *firstTrack;
    }
    const ObjectPlan* holder = plan.FindNearest(plan.on.Text());
    const Ref<SplineCurve> track = holder ? holder->made->GetComponent<SplineCurve>() : nullptr;
    if (!track) plan.on.Refuse("there is no object '" + plan.on.Text() + "' with a SplineCurve");
    return *track;
}

}  // namespace Engine::Content
