/*
 * Draws wire shapes by breaking them down into straight lines, which all go through the first
 * DrawLine to the engine. Round shapes and fans get their directions from Sweep, which turns a
 * spoke about an axis; outlines run through DrawPath or DrawPathLooped. Flat paths are lifted to z
 * = 0 and handed to the 3D overloads. Nothing is stored here between calls, so the duration is
 * passed down to each line.
 */
#include <array>
#include <stdexcept>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "framework/debug/BrxDebug.h"
#include "framework/math/BezierMath.h"
#include "framework/math/PolygonMath.h"
#include "framework/math/VectorMath.h"

namespace BroltLib::DebugUtils::BrxDebug {
namespace {

// DrawCube relies on this number and on the matching order of the faces: corner i and corner i + 4
// are the two ends of an upright edge.
constexpr int FaceCorners = 4;

/// The top face's corners, then the bottom's in the same order.
constexpr std::array<Vector3, 2 * FaceCorners> CubeLocalPoints{{
    {0.5f, 0.5f, 0.5f},
    {-0.5f, 0.5f, 0.5f},
    {-0.5f, 0.5f, -0.5f},
    {0.5f, 0.5f, -0.5f},
    {0.5f, -0.5f, 0.5f},
    {-0.5f, -0.5f, 0.5f},
    {-0.5f, -0.5f, -0.5f},
    {0.5f, -0.5f, -0.5f},
}};

/// `spoke` turned about `axis` in equal steps, both ends of the sweep included.
std::vector<Vector3> Sweep(Vector3 spoke, Vector3 axis, float fromDegrees, float toDegrees, int nSteps) {
    // This also keeps the division by nSteps below from being 0 / 0.
    if (nSteps < 1) throw std::invalid_argument("A sweep needs at least one step");
    std::vector<Vector3> spokes;
    // Counting up to nSteps itself gives one spoke more than there are steps: -30 to 30 degrees in
    // 4 steps yields -30, -15, 0, 15 and 30.
    for (int i = 0; i <= nSteps; ++i) {
        const float degrees = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / nSteps);
        // Unit length lets callers multiply a spoke by a radius or range directly, whatever the
        // length of the vector passed in.
        spokes.push_back(Normalized(Quaternion::AngleAxis(degrees, axis) * spoke));
    }
    return spokes;
}

}  // namespace

void DrawLine(Vector3 startPos, Vector3 endPos, Color color, float duration) {
    Debug::DrawLine(startPos, endPos, color, duration);
}

void DrawRay(Vector3 startPos, Vector3 movement, Color color, float duration) {
    DrawLine(startPos, startPos + movement, color, duration);
}

void DrawRay(const Ray& ray, float distance, Color color, float duration) {
    DrawLine(ray.origin, ray.GetPoint(distance), color, duration);
}

void DrawRay(const Ray& ray, float distance, const RaycastHit& hit, float hitMarkRadius, Color color, float duration) {
    DrawRay(ray, distance, color, duration);
    // The ray keeps its full distance beyond a hit; only the cross marks where it struck.
    if (hit.collider) DrawCross(hit.point, hitMarkRadius, color, duration);
}

void DrawCross(Vector3 pos, float radius, Color color, float duration) {
    for (const Vector3& axis : {Axis::Right, Axis::Up, Axis::Forward})
        DrawLine(pos - axis * radius, pos + axis * radius, color, duration);
}

void DrawFieldOfView(Vector3 pos, Vector3 forwardNormalized, float visionHalfAngleDeg, float offset, float range,
                     Color color, float duration, int nSteps) {
    // With offset 2 and range 5, the lines cover the distances 2 to 7 from the apex, so one
    // pointing straight ahead starts at `pos` itself.
    const Vector3 apex = pos - forwardNormalized * offset;
    for (const Vector3& spoke : Sweep(forwardNormalized, Axis::Up, -visionHalfAngleDeg, visionHalfAngleDeg, nSteps)) {
        DrawRay(apex + spoke * offset, spoke * range, color, duration);
    }
}

void DrawArch(Vector3 pos, Vector3 forwardNormalized, float halfAngle, float angleOffset, float range, Color color,
              float duration, int nSteps) {
    // Only the middle direction is turned by angleOffset. The fan's own offset is 0, which puts
    // its apex at `pos`.
    const Vector3 middle = Quaternion::AngleAxis(angleOffset, Axis::Up) * forwardNormalized;
    DrawFieldOfView(pos, middle, halfAngle, 0, range, color, duration, nSteps);
}

void DrawCircleOnPlane(Vector3 center, Vector3 planeNormal, float radius, Color color, float duration, int nSteps) {
    // The sweep ends where it began, so an open path is enough to close the circle. The default 30
    // steps give 31 points, 12 degrees apart.
    std::vector<Vector3> points = Sweep(VectorMath::GetOrthogonal(planeNormal), planeNormal, 0, 360, nSteps);
    for (Vector3& point : points) point = center + point * radius;
    DrawPath(points, color, duration);
}

void DrawCircleOnXY(Vector3 center, float radius, Color color, float duration, int nSteps) {
    DrawCircleOnPlane(center, Axis::Forward, radius, color, duration, nSteps);
}

void DrawCircleOnXZ(Vector3 center, float radius, Color color, float duration, int nSteps) {
    DrawCircleOnPlane(center, Axis::Up, radius, color, duration, nSteps);
}

void DrawCircleOnYZ(Vector3 center, float radius, Color color, float duration, int nSteps) {
    DrawCircleOnPlane(center, Axis::Right, radius, color, duration, nSteps);
}

// Three circles at right angles to one another stand for the sphere. They follow the world's axes,
// even when DrawCapsule draws a rotated capsule.
void DrawSphere(Vector3 center, float radius, Color color, float duration, int nSteps) {
    for (const Vector3& normal : {Axis::Forward, Axis::Up, Axis::Right})
        DrawCircleOnPlane(center, normal, radius, color, duration, nSteps);
}

void DrawCube(Vector3 center, Vector3 size, Quaternion rot, Color color, float duration) {
    // Local corners lie half a unit from the centre on each axis, so `size` is the full edge
    // length: 2 spans -1 to 1 before the rotation and the shift.
    const Matrix4x4 pose = TRS(center, rot, size);
    std::array corners = CubeLocalPoints;
    for (Vector3& corner : corners) corner = MultiplyPoint(pose, corner);

    // Two loops of four edges and four uprights make up the cube's twelve edges.
    DrawPathLooped(std::span(corners).first(FaceCorners), color, duration);
    DrawPathLooped(std::span(corners).last(FaceCorners), color, duration);
    for (int i = 0; i < FaceCorners; ++i) DrawLine(corners[i], corners[i + FaceCorners], color, duration);
}

void DrawCapsule(Vector3 center, float height, float radius, Quaternion rot, Color color, float duration) {
    // The height includes both round ends. Height 2 with radius 0.5 puts the sphere centres 0.5
    // from the middle, and the tips at 1.
    const Vector3 toTop = rot * Axis::Up * (height / 2 - radius);
    DrawSphere(center + toTop, radius, color, duration);
    DrawSphere(center - toTop, radius, color, duration);
    for (const Vector3& side : {Axis::Forward, Axis::Left, Axis::Back, Axis::Right}) {
        const Vector3 waist = center + rot * side * radius;
        DrawLine(waist + toTop, waist - toTop, color, duration);
    }
}

void DrawCapsule(const CapsuleCollider& capsuleCollider, Color color, float duration) {
    constexpr std::array<Vector3, 3> UpOntoAxis{{{0, 0, 90}, {0, 0, 0}, {90, 0, 0}}};
    const Transform& transform = capsuleCollider.GetTransform();
    // `direction` is 0, 1 or 2 for a capsule lying along x, y or z, and `at` throws for other
    // values. Whether Up lands on the positive or negative axis makes no difference, since both
    // ends are alike.
    const Quaternion rotation = transform.Rotation() * Quaternion::Euler(UpOntoAxis.at(capsuleCollider.direction));
    DrawCapsule(transform.TransformPoint(capsuleCollider.center), capsuleCollider.height, capsuleCollider.radius,
                rotation, color, duration);
}

void DrawWireFrame(const Mesh& mesh, Color color, float duration) { DrawWireFrame(mesh, Matrix4x4{}, color, duration); }

void DrawWireFrame(const Mesh& mesh, const Matrix4x4& m, Color color, float duration) {
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh.Triangles(subMesh);
        // The checked access throws for an index that has no vertex.
        const auto corner = [&](std::size_t i) { return MultiplyPoint(m, mesh.Vertices().at(indices[i])); };
        // Each three indices form a triangle, and the bound skips an incomplete one at the end. An
        // edge shared by two triangles is drawn twice.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            DrawPathLooped(std::array{corner(i), corner(i + 1), corner(i + 2)}, color, duration);
        }
    }
}

void DrawPath(std::span<const Vector2> path, Color color, float duration) {
    DrawPath(VectorMath::AtDepth(path, 0), color, duration);
}

void DrawPath(std::span<const Vector3> path, Color color, float duration) {
    // Starting at 1 means that a path of no points or one point draws nothing.
    for (std::size_t i = 1; i < path.size(); ++i) DrawLine(path[i - 1], path[i], color, duration);
}

void DrawPathLooped(std::span<const Vector2> path, Color color, float duration) {
    DrawPathLooped(VectorMath::AtDepth(path, 0), color, duration);
}

void DrawPathLooped(std::span<const Vector3> path, Color color, float duration) {
    DrawPath(path, color, duration);
    // Two points are already joined by DrawPath, so a closing line is needed only from three on.
    if (path.size() > 2) DrawLine(path.front(), path.back(), color, duration);
}

void DrawPathLoopedWthOffset(std::span<const Vector2> path, Color color, float offset, float duration) {
    DrawPathLoopedWthOffset(VectorMath::AtDepth(path, 0), color, offset, duration);
}

void DrawPathLoopedWthOffset(std::span<const Vector3> path, Color color, float offset, float duration) {
    std::vector<Vector3> moved;
    // Directions are taken from the unmoved path, which is why the results go into a list of their
    // own: moving corners in place could alter the directions of later ones.
    for (std::size_t i = 0; i < path.size(); ++i)
        moved.push_back(path[i] + PolygonMath::CornerDirection(path, i) * offset);
    DrawPathLooped(moved, color, duration);
}

void DrawBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Color color, int nSteps, float duration) {
    // A single point would make the division below 0 / 0.
    if (nSteps < 2) throw std::invalid_argument("A curve needs at least two points");
    std::vector<Vector3> points;
    // Unlike in Sweep, nSteps counts points here: the default 30 gives 29 lines, with the
    // parameter running from 0 to 1 inclusive.
    for (int i = 0; i < nSteps; ++i) {
        points.push_back(
            BroltGame::Templates::Spline::BezierMath::GetPoint(p1, p2, p3, p4, static_cast<float>(i) / (nSteps - 1)));
    }
    DrawPath(points, color, duration);
}

}  // namespace BroltLib::DebugUtils::BrxDebug
