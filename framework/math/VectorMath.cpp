/*
 * Supplies ray, projection, rotation and angle helpers for 2D and 3D vectors. The 2D forms of
 * Project and ClockwiseAngle lift their input to z 0 and use the 3D ones.
 */
#include "framework/math/VectorMath.h"

namespace BroltLib::Math::VectorMath {
namespace {

Vector3 RayToPlane(const Ray& ray, int axis, float coordinate) {
    if (ray.direction[axis] == 0) return ray.origin;
    // From 1 with a direction of 0.5 along the axis, the plane at 2 is reached at (2 - 1) / 0.5 =
    // 2.
    return ray.GetPoint((coordinate - ray.origin[axis]) / ray.direction[axis]);
}

}  // namespace

Vector3 RayToPointAtX(const Ray& ray, float x) { return RayToPlane(ray, 0, x); }

Vector3 RayToPointAtY(const Ray& ray, float y) { return RayToPlane(ray, 1, y); }

Vector3 RayToPointAtZ(const Ray& ray, float z) { return RayToPlane(ray, 2, z); }

Vector3 Project(Vector3 vec, Vector3 projectOnNormalized) {
    const float sqrLength = SqrMagnitude(projectOnNormalized);
    // Dividing by the squared length cancels the direction's length, which enters through both the
    // dot product and the scaling: (3,4,0) on (2,0,0) gives 6 / 4 = 1.5, so (3,0,0).
    return sqrLength > 0 ? projectOnNormalized * (Dot(vec, projectOnNormalized) / sqrLength) : Vector3{};
}

Vector2 Project(Vector2 vec, Vector2 projectOnNormalized) {
    return Vector2(Project(Vector3(vec, 0), Vector3(projectOnNormalized, 0)));
}

Vector3 GetOrthogonal(Vector3 vec) {
    const Vector3 aboutZ{vec.y, -vec.x, 0};
    const Vector3 aboutX{0, -vec.z, vec.y};
    // Each form vanishes for a vector along its own axis.
    if (vec.z < vec.x) return aboutZ != Vector3{} ? aboutZ : aboutX;
    return aboutX != Vector3{} ? aboutX : aboutZ;
}

Vector2 Rotate(Vector2 vec, float degrees) {
    const float sine = std::sin(degrees * DegToRad);
    const float cosine = std::cos(degrees * DegToRad);
    return {vec.x * cosine - vec.y * sine, vec.x * sine + vec.y * cosine};
}

std::vector<Vector3> AtDepth(std::span<const Vector2> points, float z) {
    std::vector<Vector3> lifted;
    for (const Vector2& point : points) lifted.emplace_back(point, z);
    return lifted;
}

float ClockwiseAngle(Vector2 from, Vector2 to) {
    return ClockwiseAngle(Vector3(from, 0), Vector3(to, 0), Axis::Forward);
}

float ClockwiseAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    // A cross product along the axis means a counter-clockwise turn, so 90 becomes 270. The test
    // for angle > 0 keeps equal directions at 0 instead of 360; opposite ones give 180 either way.
    const bool counterClockwise = angle > 0 && Dot(axis, Cross(from, to)) >= 0;
    return counterClockwise ? 360 - angle : angle;
}

}  // namespace BroltLib::Math::VectorMath
