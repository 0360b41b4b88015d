#include "engine/ui/internal/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Far = 1e6f;

/// The squared distance transform of Felzenszwalb and Huttenlocher: the lower envelope of a parabola at each pixel.
class Envelope {
public:
    explicit Envelope(int longestLine) : heights(longestLine), roots(longestLine), starts(longestLine) {}

    void Transform(float* line, int count, int stride) {
        for (int i = 0; i < count; ++i) heights[i] = line[i * stride];

        int last = 0;
        roots[0] = 0;
        for (int i = 1; i < count; ++i) {
            while (last > 0 && Crossing(roots[last], i) <= starts[last]) --last;
            starts[last + 1] = Crossing(roots[last], i);
            roots[++last] = i;
        }

        for (int i = 0, lowest = 0; i < count; ++i) {
            while (lowest < last && starts[lowest + 1] < static_cast<float>(i)) ++lowest;
            const int root = roots[lowest];
            line[i * stride] = heights[root] + static_cast<float>((i - root) * (i - root));
        }
    }

private:
    float Crossing(int a, int b) const {
        return (heights[b] - heights[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    std::vector<float> heights;
    std::vector<int> roots;
    std::vector<float> starts;
};

/// From each pixel to the shape, or with `inverted` to what surrounds it.
std::vector<float> SquaredDistances(std::span<const float> coverage, int width, bool inverted) {
    std::vector<float> squares(coverage.size());
    std::transform(coverage.begin(), coverage.end(), squares.begin(), [inverted](float covered) {
        const float share = inverted ? 1 - covered : covered;
        const float gap = std::max(0.0f, 0.5f - share);
        return share > 0 ? gap * gap : Far;
    });

    const int height = static_cast<int>(coverage.size()) / width;
    Envelope envelope(std::max(width, height));
    for (int x = 0; x < width; ++x) envelope.Transform(squares.data() + x, height, width);
    for (int y = 0; y < height; ++y) envelope.Transform(squares.data() + y * width, width, 1);
    return squares;
}

}  // namespace

std::vector<float> SignedDistances(std::span<const float> coverage, int width) {
    std::vector<float> distances = SquaredDistances(coverage, width, true);
    const std::vector<float> outside = SquaredDistances(coverage, width, false);
    for (std::size_t i = 0; i < distances.size(); ++i) distances[i] = std::sqrt(distances[i]) - std::sqrt(outside[i]);
    return distances;
}

}  // namespace Engine
