/*
 * Turns a row-major coverage image into distances to the shape's edge, positive inside and
 * negative outside, limited to the reach. Edge points are found first; each then lowers the
 * squared distances of the pixels around it, and the root and sign come last.
 */
#include "engine/ui/internal/DistanceField.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vector.h"

namespace Engine {
namespace {

bool IsInside(float coverage) { return coverage >= 0.5f; }

/// Where the edge passes between two neighbouring pixels, to a fraction of a pixel.
std::vector<Vector2> EdgePoints(std::span<const float> coverage, int width, int height) {
    std::vector<Vector2> points;
    const auto addCrossing = [&](Vector2 pixel, Vector2 step, float own, float next) {
        if (IsInside(own) == IsInside(next)) return;
        // The share of the step, counted from the inside pixel. Coverage 1 beside 0.25 puts the
        // edge 0.75 of the way out; met from the other side, 1 - 0.75 gives the same point.
        const float fromInside = own + next - 0.5f;
        points.push_back(pixel + step * (IsInside(own) ? fromInside : 1 - fromInside));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            if (x + 1 < width) addCrossing(Vector2(x, y), {1, 0}, coverage[i], coverage[i + 1]);
            if (y + 1 < height) addCrossing(Vector2(x, y), {0, 1}, coverage[i], coverage[i + width]);
        }
    }
    return points;
}

}  // namespace

std::vector<float> SignedDistances(std::span<const float> coverage, int width, int reach) {
    // The width must not be 0, and the coverage must hold whole rows.
    const int height = static_cast<int>(coverage.size()) / width;

    // The starting value is also the limit: with a reach of 4, a pixel near no edge keeps 16 and
    // ends as 4 or -4.
    std::vector<float> field(coverage.size(), static_cast<float>(reach * reach));  // squared, until the last step
    for (const Vector2& edge : EdgePoints(coverage, width, height)) {
        const int column = static_cast<int>(edge.x);
        const int row = static_cast<int>(edge.y);
        // Truncating the edge point to a pixel loses nothing, since pixels outside this window are
        // at least the reach away.
        for (int y = std::max(row - reach, 0); y < std::min(row + reach + 1, height); ++y) {
            for (int x = std::max(column - reach, 0); x < std::min(column + reach + 1, width); ++x) {
                const Vector2 offset = Vector2(x, y) - edge;
                field[y * width + x] = std::min(field[y * width + x], offset.x * offset.x + offset.y * offset.y);
            }
        }
    }
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = std::sqrt(field[i]) * (IsInside(coverage[i]) ? 1 : -1);
    return field;
}

}  // namespace Engine
