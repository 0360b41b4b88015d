/*
 * Places authored points in the world and answers queries on the smooth path through them. Each
 * query fetches that path from one cache, which is rebuilt on demand, so edited points or a moved
 * transform need no notice. The path's world length converts between percents and distances.
 */
#include "engine/spline/SplineCurve.h"

#include "engine/core/FieldVisitor.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

double ClampPercent(double percent) { return percent > 0 ? std::min(percent, 1.0) : 0; }

}  // namespace

void SplineCurve::Fields(FieldVisitor& field) { field("points", points); }

void SplineCurve::OnValidate() {
    // A template may leave the points to those that use it.
    if (!points.empty()) Path();
}

float SplineCurve::Length() const { return static_cast<float>(Path().Length()); }

SplineSample SplineCurve::Evaluate(double percent) const {
    percent = ClampPercent(percent);
    const SmoothPath& curve = Path();
    const SmoothPath::Point point = curve.At(percent * curve.Length());
    return {point.position, point.direction, GetTransform().Up(), percent};
}

SplineSample SplineCurve::SampleAt(double distance) const {
    const double length = Length();
    SplineSample sample = Evaluate(distance / length);
    // Evaluate has stopped at an end, so the overshoot is added here: on a curve of length 10,
    // distance 12 ends up 2 past the end, and -3 ends up 3 behind the start.
    sample.position += sample.forward * static_cast<float>(distance - std::clamp(distance, 0.0, length));
    return sample;
}

double SplineCurve::Travel(double percent, float distance, Direction direction) const {
    const double step = distance / Path().Length();
    return ClampPercent(ClampPercent(percent) + (direction == Direction::Forward ? step : -step));
}

SplineSample SplineCurve::Project(Vector3 point) const {
    const SmoothPath& curve = Path();
    return Evaluate(curve.Nearest(point) / curve.Length());
}

int SplineCurve::Revision() const {
    // Brings the cache up to date, so that a pending edit is counted.
    Path();
    return revision;
}

const SmoothPath& SplineCurve::Path() const {
    const Transform& transform = GetTransform();
    if (!path || pathVersion != transform.Version() || pathPoints != points) {
        std::vector<Vector3> inWorld;
        for (const Vector3& point : points) inWorld.push_back(transform.TransformPoint(point));
        // If this throws, the remembered points and version stay as they were, and the next query
        // tries again.
        path = SmoothPath(inWorld);
        pathPoints = points;
        pathVersion = transform.Version();
        ++revision;
    }
    return *path;
}

}  // namespace Engine
