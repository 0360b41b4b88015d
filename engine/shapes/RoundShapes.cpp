/*
 * Builds round meshes in two ways. Most shapes lay out a profile, with x as the radius and y as
 * the height, which Revolve turns about the y axis; some results are then stretched to the shape's
 * size. Tubes instead place rings along a path and close both ends with half spheres. Either way
 * the vertices form rows of equal length that one grid joins.
 */
#include "engine/shapes/RoundShapes.h"

#include <stdexcept>

#include "engine/shapes/Contour.h"

namespace Engine {
namespace {

constexpr int DefaultSegments = 12;
constexpr int DefaultTubeSegments = 8;
constexpr int TorusSides = 6;
constexpr int RimSteps = 2;

/// A point of the line that is turned about the axis: x is the radius.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};

using Profile = std::vector<ProfilePoint>;

Vector2 Direction(float degrees) { return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)}; }

// Both ends are included, which gives steps + 1 points. With a radius of 0 they share one place
// but keep their own normals, and that is how a cylinder gets a sharp rim.
void AddArc(Profile& profile, Vector2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vector2 normal = Direction(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        profile.push_back({center + normal * radius, normal});
    }
}

/// Steps for a quarter circle of the profile that are about as long as those round the axis.
int QuarterSteps(int segments) { return std::max(1, (segments + 2) / 4); }

Surface Revolve(const Profile& profile, const Shape& shape) {
    const int segments = shape.SegmentsOr(DefaultSegments);
    const auto [lowest, highest] =
        std::ranges::minmax(profile, {}, [](const ProfilePoint& point) { return point.position.y; });
    // A disc's profile is flat; the lower bound keeps the division for v from being by zero.
    const float height = std::max(highest.position.y - lowest.position.y, MinDirectionLength);

    Surface surface;
    for (const auto& [position, normal] : profile) {
        for (int i = 0; i <= segments; ++i) {
            const Vector2 uv{static_cast<float>(i) / segments, (position.y - lowest.position.y) / height};
            // The middle of the arc faces +z: an arc of 180 runs from +x at u = 0 to -x at u = 1.
            // On a full turn the first and last columns coincide but differ in u.
            const Vector2 around = Direction((0.5f - uv.x) * shape.arc);
            const Vector3 outwards{around.y, 0, around.x};
            surface.vertices.push_back(
                {outwards * position.x + Axis::Up * position.y, outwards * normal.x + Axis::Up * normal.y, uv});
        }
    }
    surface.AddGrid(0, segments + 1);
    return surface;
}

Surface Stretched(Surface surface, Vector3 scale) {
    surface.Transform(TRS({}, {}, scale));
    return surface;
}

/// For a profile that is measured along x: makes the shape as deep as its size says.
Surface RevolveToSize(const Profile& profile, const Shape& shape) {
    if (shape.size.x <= 0) throw std::invalid_argument("a round shape needs a width");
    return Stretched(Revolve(profile, shape), {1, 1, shape.size.z / shape.size.x});
}

/// One ring of a tube. `tilt` lifts it towards the pole of a round end.
struct TubeRing {
    // The centre in x, y and z, the tube's radius in w.
    Vector4 point;
    Quaternion frame;
    float tilt;
    float v;
};

/// Each ring's frame is turned as little as possible from the one before, so that the tube does not twist.
std::vector<TubeRing> PathRings(const std::vector<Vector4>& path) {
    const std::size_t last = path.size() - 1;
    std::vector<TubeRing> rings;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vector3 behind = Normalized(Vector3(path[i] - path[i == 0 ? 0 : i - 1]));
        const Vector3 ahead = Normalized(Vector3(path[std::min(i + 1, last)] - path[i]));
        // An up along the path would define no frame, so a path that starts vertically takes z
        // instead.
        const Vector3 firstUp = std::abs(ahead.z) < std::abs(ahead.y) ? Axis::Forward : Axis::Up;
        const Vector3 up = i == 0 ? firstUp : rings.back().frame * Axis::Up;
        // The sum of two unit directions halves the bend, however far the points are apart. v
        // counts points, not length: three points give 0, 0.5 and 1.
        rings.push_back({path[i], Quaternion::LookRotation(behind + ahead, up), 0, static_cast<float>(i) / last});
    }
    return rings;
}

void AddRoundEnds(std::vector<TubeRing>& rings, int steps) {
    for (int i = 1; i <= steps; ++i) {
        // Copies keep the place and radius of the end ring and differ in tilt: with 2 steps the
        // front gets -90, -45, then the original 0.
        rings.insert(rings.begin(), TubeRing{rings.front()});
        rings.push_back(TubeRing{rings.back()});
        rings.back().tilt = 90.0f * i / steps;
        rings.front().tilt = -rings.back().tilt;
    }
}

}  // namespace

Surface BuildSphere(const Shape& shape) {
    const float cut = Clamp01(shape.cut);
    // A whole sphere takes two quarters: 12 segments give 6 steps. A cut of 0.5 leaves 3, from 0
    // to 90 degrees, the upper half.
    const int steps = std::max(1, CeilToInt(2 * QuarterSteps(shape.SegmentsOr(DefaultSegments)) * cut));
    Profile profile;
    AddArc(profile, {}, 0.5f, 90 - 180 * cut, 90, steps);
    return Stretched(Revolve(profile, shape), shape.size);
}

Surface BuildCapsule(const Shape& shape) {
    const float radius = shape.size.x / 2;
    // Half the straight part: 1 for width 1 and height 3. A height below the width gives 0, a ball
    // as high as it is wide.
    const float reach = std::max(0.0f, shape.size.y / 2 - radius);
    const int steps = QuarterSteps(shape.SegmentsOr(DefaultSegments));
    Profile profile;
    AddArc(profile, {0, -reach}, radius, -90, 0, steps);
    AddArc(profile, {0, reach}, radius, 0, 90, steps);
    return RevolveToSize(profile, shape);
}

Surface BuildCylinder(const Shape& shape, float taper) {
    const Vector2 bottom{shape.size.x / 2, -shape.size.y / 2};
    const Vector2 top{bottom.x * taper, -bottom.y};
    const Vector2 side = EdgeNormal(bottom, top);
    // 0 for an upright side; a cone of width 2 and height 2 gives about 27 degrees, where the rim
    // arcs meet the slant.
    const float sideAngle = std::atan2(side.y, side.x) * RadToDeg;
    const float lowerRim = std::min({shape.round, bottom.x, top.y});
    const float upperRim = std::min(lowerRim, top.x);
    const int steps = shape.round > 0 ? RimSteps : 1;

    Profile profile{{{0, bottom.y}, {0, -1}}};
    AddArc(profile, bottom + Vector2{-lowerRim, lowerRim}, lowerRim, -90, sideAngle, steps);
    AddArc(profile, top - upperRim, upperRim, sideAngle, 90, steps);
    profile.push_back({{0, top.y}, {0, 1}});
    return RevolveToSize(profile, shape);
}

Surface BuildTorus(const Shape& shape) {
    const float thickness = shape.size.y / 2;
    Profile profile;
    AddArc(profile, {shape.size.x / 2 - thickness, 0}, thickness, -180, 180, TorusSides);
    return RevolveToSize(profile, shape);
}

Surface BuildLathe(const Shape& shape) {
    const std::vector<Vector2>& line = shape.profile;
    if (line.size() < 2) throw std::invalid_argument("a lathe needs a profile of two points or more");

    Profile profile;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2 normal = EdgeNormal(line[i], line[i + 1]);
        const Vector2 before = i > 0 ? EdgeNormal(line[i - 1], line[i]) : normal;
        const Vector2 after = i + 2 < line.size() ? EdgeNormal(line[i + 1], line[i + 2]) : normal;
        const Vector2 start = CornerNormal(normal, before);
        // At a gentle bend both edges compute the same sum, so the point is shared; at a crease
        // the normals differ and the point is added twice.
        if (profile.empty() || profile.back().normal != start) profile.push_back({line[i], start});
        profile.push_back({line[i + 1], CornerNormal(normal, after)});
    }
    return Revolve(profile, shape);
}

Surface BuildDisc(const Shape& shape) {
    Surface disc = Revolve({{{0.5f, 0}, {0, 1}}, {{0, 0}, {0, 1}}}, shape);
    disc.Transform(TRS({}, Quaternion::Euler(-90, 0, 0), {1, 1, 1}));
    // Taken before stretching, while the disc still has radius 0.5 and the result spans 0 to 1.
    for (Surface::Vertex& vertex : disc.vertices) vertex.uv = Vector2(vertex.position) + 0.5f;
    return Stretched(disc, shape.size);
}

Surface BuildTube(const Shape& shape) {
    if (shape.path.size() < 2) throw std::invalid_argument("a tube needs a path of two points or more");

    const int segments = shape.SegmentsOr(DefaultTubeSegments);
    std::vector<TubeRing> rings = PathRings(shape.path);
    AddRoundEnds(rings, QuarterSteps(segments));

    Surface tube;
    for (const TubeRing& ring : rings) {
        const Vector2 tilt = Direction(ring.tilt);
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / segments;
            // The cosine shrinks the ring and the sine moves it along the path; at 90 degrees it
            // has closed to a point one radius beyond the end.
            const Vector3 normal = ring.frame * Vector3{Direction(360 * u) * tilt.x, tilt.y};
            tube.vertices.push_back({Vector3(ring.point) + normal * ring.point.w, normal, {u, ring.v}});
        }
    }
    tube.AddGrid(0, segments + 1);
    return tube;
}

}  // namespace Engine
