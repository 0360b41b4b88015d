#pragma once

#include <array>
#include <vector>

#include "engine/spline/SplineCurve.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::SerializedComponents {

/// A station's place on its track.
struct SplinePositionComp {
    Ref<SplineCurve> spline;
    double splinePos = 0;

    SplineSample Sample() const { return spline->Evaluate(splinePos); }
    double Ahead(float distance) const { return spline->Travel(splinePos, distance); }
    double Behind(float distance) const {
        return spline->Travel(splinePos, distance, SplineCurve::Direction::Backward);
    }
    /// The lane of a station that stands here: its distance from the centre line, negative on the left.
    float LaneOf(const Transform& station) const;
};

/// Without an authored `spline`, it takes the place nearest to its object when its scene loads.
class SplinePositionSerialized final : public SerializedComponent {
public:
    enum class SnapType { Snap, SnapCentered, SnapEndCentered, NoAutoSnap };

    double splinePos = 0;
    Ref<SplineCurve> spline;
    // For authoring tools.
    float heightOffset = 0;
    SnapType snapType = SnapType::Snap;
    bool child = false;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void AddComponent(Entity entity, World& world) override;

    // These three pass over the flight path of a fly ending.
    static Ref<SplineCurve> GetClosestSpline(Vector3 point);
    /// Onto the road's surface, where the spline has a mesh.
    static SplineSample Project(Vector3 point, Ref<SplineCurve>& spline);
    /// For authoring hooks, which run before their file's objects are in the scene.
    static SplineSample ProjectInOwnFile(Transform& transform, Ref<SplineCurve>& spline);

    /// With `up` at right angles to `forward`.
    static SplineSample FixSampleUp(SplineSample sample);
    /// Every spline of the scene, the nearest first.
    static std::vector<Ref<SplineCurve>> GetSplinesSorted(Vector3 point);
};

constexpr std::array<std::string_view, 4> EnumNames(SplinePositionSerialized::SnapType) {
    return {"Snap", "SnapCentered", "SnapEndCentered", "NoAutoSnap"};
}

}  // namespace BroltGame::SerializedComponents
