#pragma once

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/internal/Contacts.h"
#include "engine/physics/internal/JointLink.h"

namespace Engine {

/// A Bullet world of one fixed set of bodies, solid colliders and joints.
///
/// All lasting state is in the transforms, the rigid bodies and the links, so when the set changes it is made anew.
class Dynamics final : private btOverlapFilterCallback {
public:
    struct Cast {
        std::vector<Rigidbody*> bodies;
        std::vector<const PlacedCollider*> solids;
        std::vector<JointLink*> links;
    };

    Dynamics(const Cast& cast, const LayerMatrix& layers);
    ~Dynamics() override;

    /// Moves the bodies' transforms by one fixed step, and adds the solids that touch.
    void Step(Vector3 gravity, std::vector<Touch>& touches);

private:
    /// A rigid body with its convex colliders, or else one collider that follows its transform.
    struct Part {
        Rigidbody* owner = nullptr;
        bool isBody = false;
        std::vector<const PlacedCollider*> colliders;
        btCompoundShape compound{/*enableDynamicAabbTree=*/false};
        Vector3 centerOfMass;  ///< Along the body's own axes.
        std::optional<btRigidBody> body;

        bool IsDynamic() const;
        int Layer() const;
        btTransform Pose() const;
    };

    struct Link {
        const JointLink* link;
        std::unique_ptr<btTypedConstraint> constraint;
    };

    void AddBody(Rigidbody& body, std::span<const PlacedCollider* const> solids);
    void AddToWorld(Part& part, btCollisionShape& shape);
    void AddLink(JointLink& link);
    btRigidBody* Find(const Rigidbody* body);

    static void Load(Part& part, Vector3 gravity);
    static void Store(const Part& part);
    void CollectTouches(std::vector<Touch>& touches);

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    LayerMatrix layers;
    std::deque<Part> parts;
    btRigidBody ground{0, nullptr, nullptr};
    std::vector<Link> links;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace Engine
