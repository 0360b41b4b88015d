#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// A chain of cubic arcs through given points, addressed by the distance along it.
///
/// Three points in a line make a straight, which the bends before and after it leave untouched.
class SmoothPath {
public:
    struct Point {
        Vector3 position;
        Vector3 direction;
    };

    /// Throws std::invalid_argument unless there are two different points.
    explicit SmoothPath(std::span<const Vector3> points);

    double Length() const { return stations.back().distance; }
    /// A distance beyond either end gives that end.
    Point At(double distance) const;
    /// The distance along the path of its point that is nearest to `target`.
    double Nearest(Vector3 target) const;

private:
    /// Gives a + bt + ct² + dt³ for t from 0 to 1.
    struct Arc {
        Vector3 a, b, c, d;

        Vector3 Position(float t) const { return a + (b + (c + d * t) * t) * t; }
        Vector3 Velocity(float t) const { return b + (2.0f * c + 3.0f * d * t) * t; }
        float Length(float from, float to) const;
    };

    /// The start of a short, measured stretch of one arc.
    struct Station {
        double distance;
        Vector3 position;
        std::size_t arc;
        float from, to;
    };

    void Measure();

    std::vector<Arc> arcs;
    std::vector<Station> stations;  ///< The last one marks the end and has no length.
};

}  // namespace Engine
