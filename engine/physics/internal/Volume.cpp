/*
 * Builds Bullet shapes from collider descriptions and answers ray and sweep queries against them,
 * without a Bullet world. `SetShape` and then `SetPose` prepare a volume; the queries first
 * compare bounding boxes, widened by the motion, and go on to exact tests only where these
 * overlap. `FirstTouch` sweeps one convex shape against another, or against each nearby triangle
 * of a mesh and takes the earliest time. Poses are those at the end of the motion, so a sweep
 * begins by stepping back.
 */
#include "engine/physics/internal/Volume.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <functional>

#include "engine/render/Mesh.h"

namespace Engine {
namespace {

/// Surfaces that come this near to each other touch.
constexpr float TouchingGap = 1e-3f;
/// The radius to which edges are rounded.
constexpr float EdgeRadius = 0.01f;

std::shared_ptr<btCollisionShape> MakeBox(Vector3 size) {
    btVector3 halfSize = ToBullet(size / 2.0f).absolute();
    // Mirrored sizes turn positive and flat boxes get a little thickness: a size of (2, 0, -1)
    // gives halves of (1, 0.001, 0.5).
    halfSize.setMax({TouchingGap, TouchingGap, TouchingGap});
    auto box = std::make_shared<btBoxShape>(halfSize);
    // Bullet has already chosen a smaller margin for very thin boxes, which `min` preserves. The
    // outer size stays the same, as the box shrinks its core to make room for the margin.
    box->setMargin(std::min(box->getMargin(), EdgeRadius));
    return box;
}

std::shared_ptr<btCollisionShape> MakeCapsule(Vector3 size, int axis) {
    // The thickness is read from the next axis round. Bullet wants the length between the centres
    // of the caps: size (1, 3, 1) along axis 1 gives radius 0.5 and shaft 2.
    const float radius = size[(axis + 1) % 3] / 2;
    const float shaft = size[axis] - 2 * radius;
    if (axis == 0) return std::make_shared<btCapsuleShapeX>(radius, shaft);
    if (axis == 1) return std::make_shared<btCapsuleShape>(radius, shaft);
    return std::make_shared<btCapsuleShapeZ>(radius, shaft);
}

std::shared_ptr<btCollisionShape> MakeMesh(const Mesh& mesh, Vector3 scale) {
    struct Surface {
        btTriangleMesh triangles;
        std::optional<btBvhTriangleMeshShape> shape;
    };

    // The Bullet shape refers to the triangles without owning them. Both live in one `Surface`,
    // and the pointer returned shares its ownership while pointing at the shape, so neither
    // outlives the other.
    const auto surface = std::make_shared<Surface>();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh.Triangles(subMesh);
        const auto corner = [&](std::size_t i) { return ToBullet(mesh.Vertices().at(indices[i]) * scale); };
        // Starting at the third corner leaves out an incomplete triangle at the end: 7 indices
        // make 2 triangles.
        for (std::size_t i = 2; i < indices.size(); i += 3) {
            surface->triangles.addTriangle(corner(i - 2), corner(i - 1), corner(i));
        }
    }
    if (surface->triangles.getNumTriangles() == 0) return nullptr;
    // Emplaced only now, because the constructor builds its search tree from the triangles present
    // at that moment.
    return {surface, &surface->shape.emplace(&surface->triangles, /*useQuantizedAabbCompression=*/false)};
}

std::shared_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: return MakeBox(shape.size);
        case ColliderShape::Kind::Sphere: return std::make_shared<btSphereShape>(shape.size.x / 2);
        case ColliderShape::Kind::Capsule: return MakeCapsule(shape.size, shape.axis);
        case ColliderShape::Kind::Mesh: return shape.mesh ? MakeMesh(*shape.mesh, shape.size) : nullptr;
    }
    return nullptr;
}

/// Conservative advancement: the mover goes on for as long as the present gap proves to be safe, again and again.
std::optional<float> Sweep(const btConvexShape& mover, const btTransform& end, const btVector3& motion,
                           const btConvexShape& obstacle, const btTransform& obstaclePose) {
    constexpr int MaxAdvances = 32;

    // Measured from the obstacle, the numbers stay small and exact however far the world's origin is.
    const btTransform fixed(obstaclePose.getBasis());
    const btVector3 start = end.getOrigin() - obstaclePose.getOrigin() - motion;

    float time = 0;
    for (int i = 0; i < MaxAdvances; ++i) {
        // The rotation is that of the end pose all the way; only the position is swept.
        const btTransform moved(end.getBasis(), start + motion * time);
        btGjkEpaSolver2::sResults nearest;
        // Distances are between the cores without their margins, hence the subtraction below. No
        // distance is found once the cores overlap, which counts as touching at the present time.
        if (!btGjkEpaSolver2::Distance(&mover, moved, &obstacle, fixed, {1, 0, 0}, nearest)) break;

        const btVector3 across = nearest.witnesses[1] - nearest.witnesses[0];
        const float gap = across.length() - mover.getMargin() - obstacle.getMargin();
        if (gap <= TouchingGap) break;

        const float approach = motion.dot(across.normalized());
        // `approach` is how much of the whole motion leads straight across the gap. With a gap of
        // 2, an approach of 1.5 can never arrive, while one of 5 may advance by 0.4. A sideways or
        // receding motion also ends here, so the division below only sees a positive approach.
        if (approach * (1 - time) < gap - TouchingGap) return std::nullopt;
        time = std::min(time + gap / approach, 1.0f);
    }
    // When the advances run out, the time reached so far counts as the touch.
    return time;
}

class TriangleVisitor final : public btTriangleCallback {
public:
    explicit TriangleVisitor(std::function<void(const btTriangleShape&)> visit) : visit(std::move(visit)) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle and bring the touch forward.
        triangle.setMargin(0);
        visit(triangle);
    }

private:
    std::function<void(const btTriangleShape&)> visit;
};

// The cast is unchecked, so callers must have asked `isConvex` first.
const btConvexShape& AsConvex(const btCollisionShape& shape) { return static_cast<const btConvexShape&>(shape); }

/// Unlike Bullet's test, this finds that a box with a NaN in it overlaps nothing.
bool Overlap(const btVector3& minA, const btVector3& maxA, const btVector3& minB, const btVector3& maxB) {
    const auto along = [&](int axis) { return minA[axis] <= maxB[axis] && minB[axis] <= maxA[axis]; };
    return along(2) && along(0) && along(1);
}

/// Widens a box by where it was before a motion.
void AddTrail(btVector3& min, btVector3& max, const btVector3& motion) {
    // A box from 4 to 5 that came by a motion of 3 now reaches from 1 to 5; the side it moved
    // towards stays put.
    min.setMin(min - motion);
    max.setMax(max - motion);
}

}  // namespace

void Volume::SetShape(const ColliderShape& value) {
    // Both members change only after `MakeShape` has returned, so if it throws, the description
    // still matches the shape.
    shape = MakeShape(value);
    description = value;
}

void Volume::SetPose(Vector3 position, Quaternion rotation) {
    pose = ToBullet(position, rotation);
    // Without a shape the old bounds remain, which is why the queries test `shape` as well.
    if (shape) shape->getAabb(pose, min, max);
}

std::optional<RaycastHit> Volume::Raycast(const Ray& ray, float maxDistance) const {
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(maxDistance));
    btVector3 rayMin = to;
    btVector3 rayMax = to;
    AddTrail(rayMin, rayMax, to - from);
    if (!shape || !Overlap(rayMin, rayMax, min, max)) return std::nullopt;

    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &object, shape.get(), pose,
                                    result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction is of the whole ray: 0.25 with a `maxDistance` of 40 is a distance of 10.
    return RaycastHit{.point = FromBullet(result.m_hitPointWorld),
                      .normal = FromBullet(result.m_hitNormalWorld),
                      .distance = result.m_closestHitFraction * maxDistance};
}

std::optional<float> Volume::FirstTouch(const Volume& other, Vector3 motion) const {
    btVector3 trailMin = min;
    btVector3 trailMax = max;
    AddTrail(trailMin, trailMax, ToBullet(motion));
    if (!shape || !other.shape || !Overlap(trailMin, trailMax, other.min, other.max)) return std::nullopt;

    // Only a convex shape can be swept. A mesh moving towards a convex shape is the same as that
    // shape moving the opposite way towards the mesh, so the roles are swapped once; two meshes
    // never touch.
    if (!shape->isConvex()) return other.shape->isConvex() ? other.FirstTouch(*this, -motion) : std::nullopt;
    if (!other.shape->isConvex()) return FirstTouchOfMesh(other, ToBullet(motion));
    return Sweep(AsConvex(*shape), pose, ToBullet(motion), AsConvex(*other.shape), other.pose);
}

std::optional<float> Volume::FirstTouchOfMesh(const Volume& mesh, const btVector3& motion) const {
    std::optional<float> first;
    TriangleVisitor visitor([&](const btTriangleShape& triangle) {
        const std::optional<float> time = Sweep(AsConvex(*shape), pose, motion, triangle, mesh.pose);
        if (time && (!first || time < first)) first = time;
    });

    btVector3 trailMin;
    btVector3 trailMax;
    // The mesh hands out its triangles in its own coordinates, so the box that selects them must
    // be there too. For a rotation the transpose is the inverse. `Sweep` still works along world
    // axes and gets the mesh's pose.
    shape->getAabb(mesh.pose.inverseTimes(pose), trailMin, trailMax);
    AddTrail(trailMin, trailMax, mesh.pose.getBasis().transpose() * motion);
    static_cast<const btConcaveShape&>(*mesh.shape).processAllTriangles(&visitor, trailMin, trailMax);
    return first;
}

}  // namespace Engine
