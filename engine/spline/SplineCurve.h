#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/spline/SmoothPath.h"
#include "engine/spline/SplineSample.h"

namespace Engine {

/// A smooth curve through authored points. It answers on a dormant object too.
///
/// A percent is the fraction of the curve's length, from 0 at its start to 1 at its end. Every query throws
/// std::invalid_argument while there are not two different points.
class SplineCurve final : public Behaviour {
public:
    enum class Direction { Forward, Backward };

    /// In the object's own space. Three points in a line make a straight.
    std::vector<Vector3> points;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;

    /// In world units.
    float Length() const;
    SplineSample Evaluate(double percent) const;
    /// By the distance from the start. Past either end the curve goes straight on.
    SplineSample SampleAt(double distance) const;
    /// The percent that lies `distance` world units further; never beyond 0 or 1.
    double Travel(double percent, float distance, Direction direction = Direction::Forward) const;
    /// The sample that is nearest to a point.
    SplineSample Project(Vector3 point) const;

    /// Changes whenever the curve does.
    int Revision() const;

private:
    /// The curve in world space, made again when the points or the transform have changed.
    const SmoothPath& Path() const;

    mutable std::optional<SmoothPath> path;
    mutable std::vector<Vector3> pathPoints;
    mutable std::uint32_t pathVersion = 0;
    mutable int revision = 0;
};

}  // namespace Engine
