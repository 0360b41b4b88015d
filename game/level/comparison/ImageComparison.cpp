/*
 * Judges how alike two pictures look by converting their pixels to a Lab-like colour space and
 * counting those that lie near enough to each other. Similarity converts both pictures up front,
 * then tests each painted pixel against a small window of the target, which forgives slight
 * shifts.
 */
#include "game/level/comparison/ImageComparison.h"

#include <stdexcept>
#include <vector>

namespace BroltGame::ImageComparison {
namespace {

// The offset of 0.0055, and the white point that multiplies where it might divide, are not those of CIE Lab. This
// threshold and every level's difficulty were tuned on them.
constexpr float MatchDistance = 200;

float Linearise(float channel) {
    return channel > 0.04045f ? std::pow((channel + 0.0055f) / 1.055f, 2.4f) : channel / 12.92f;
}

// A cube root, with a straight line for values near 0, where the root would be too steep.
float Compress(float t) { return t > 0.008856f ? std::pow(t, 0.33333334f) : 7.787f * t + 0.13793103f; }

/// Flags are mostly runs of one colour, and a run is converted once.
std::vector<Vector3> ToLab(const Texture& texture) {
    const std::vector<Color32>& pixels = texture.Pixels();
    std::vector<Vector3> lab(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        lab[i] = i > 0 && pixels[i] == pixels[i - 1] ? lab[i - 1] : Vector3(RGBToLab(pixels[i].ToColor()));
    }
    return lab;
}

}  // namespace

Vector4 RGBToLab(Color color) {
    const Vector3 linear{Linearise(color.r), Linearise(color.g), Linearise(color.b)};
    const float x = Compress(Dot(linear, {0.412453f, 0.35758f, 0.180423f}) * 95.047f);
    const float y = Compress(Dot(linear, {0.212671f, 0.71516f, 0.072169f}) * 100);
    const float z = Compress(Dot(linear, {0.019334f, 0.119193f, 0.950227f}) * 108.883f);
    // Black lands on 0, 0, 0: each part compresses to 0.13793103, and 116 times that is 16.
    return {116 * y - 16, 500 * (x - y), 200 * (y - z), 0};
}

// The same measure that Similarity holds against MatchDistance, so its results can be read against
// 200.
float CalculateDeltaE(Color colorX, Color colorY) {
    return Distance(Vector3(RGBToLab(colorX)), Vector3(RGBToLab(colorY)));
}

float Similarity(const Texture& t1, const Texture& t2, int yEnd, int range) {
    // Both pictures are indexed with one width and height below, so a smaller second one would be
    // read out of bounds.
    if (t1.Size() != t2.Size()) throw std::invalid_argument("only pictures of one size can be compared");
    const int width = t1.Width();
    const int height = t1.Height();
    const std::vector<Vector3> target = ToLab(t1);
    const std::vector<Vector3> painted = ToLab(t2);

    // Clamps to the last column and row, so a window at the edge stays inside: in a width of 32, x
    // = 32 reads column 31.
    const auto at = [&](int x, int y) { return std::min(y, height - 1) * width + std::min(x, width - 1); };
    // The window reaches towards higher x and y only. With a range of 2 it covers x to x + 1 and y
    // to y + 1, so swapping the pictures can change the score.
    const auto matches = [&](int x, int y) {
        for (int k = 0; k < range; ++k) {
            for (int l = 0; l < range; ++l) {
                if (Distance(target[at(x + k, y + l)], painted[at(x, y)]) <= MatchDistance) return true;
            }
        }
        return false;
    };

    int count = 0;
    for (int y = 0; y < std::min(yEnd, height); ++y) {
        for (int x = 0; x < width; ++x) count += matches(x, y) ? 1 : 0;
    }
    // Divides by the whole picture, not by the rows compared, so leaving rows out lowers the
    // score.
    return static_cast<float>(count) / static_cast<float>(width * height);
}

}  // namespace BroltGame::ImageComparison
