#pragma once

#include "ecs/Component.h"
#include "engine/spline/SplineCurve.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Spline {

/// Travels along a spline, to one side of its centre line.
struct SplineWalkerComp {
    float speed = 0;
    double splinePos = 0;
    /// The lane: units to the right of the centre line.
    float posX = 0;
    Ref<SplineCurve> spline;

    void Advance(float deltaTime) { splinePos = spline->Travel(splinePos, speed * deltaTime); }
    /// The spline's sample, moved into the lane.
    SplineSample Pose() const;
    bool IsAtEnd() const { return splinePos >= 1; }
    void MoveOnto(Ref<SplineCurve> next);

    void Fields(FieldVisitor& field);
};

/// Something other than the movement system moves this walker.
struct StopSplineWalkerComp : IComponentIgnoreData {};

class SplineWalkerSerialized final : public SerializedValue<SplineWalkerComp> {};

}  // namespace BroltGame::Spline
