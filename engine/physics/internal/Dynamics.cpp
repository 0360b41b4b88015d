/*
 * Runs a Bullet world for a cast of bodies, solid colliders and joints. The constructor makes a
 * Part for each body, with its convex colliders in one compound, then a Part for each remaining
 * collider, and last the links, which look up the bodies made before. Step copies poses and
 * velocities into Bullet, drives the joints, simulates, writes the dynamic bodies back and
 * collects the touches. Bullet holds plain pointers to the parts and their shapes, so a Part must
 * not move in memory once it is added.
 */
#include "engine/physics/internal/Dynamics.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PlacedCollider.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// A shape that is not convex stays out of its body's compound. It gets a Part of its own, which
// follows the collider's pose and is not pushed by anything.
bool IsCarried(const PlacedCollider& solid) { return solid.body && solid.volume.Shape()->isConvex(); }

int Depth(const Transform& transform) { return transform.Parent() ? Depth(*transform.Parent()) + 1 : 0; }

// A drag of 2 with a step of 0.02 s keeps 0.96 of the speed. The clamp stops a very large drag
// from reversing it.
btVector3 Slowed(Vector3 velocity, float drag) { return ToBullet(velocity * Clamp01(1 - drag * Time::FixedDeltaTime)); }

}  // namespace

bool Dynamics::Part::IsDynamic() const { return isBody && !owner->isKinematic; }

int Dynamics::Part::Layer() const {
    // The first collider's layer stands for the whole part. Only a body's part can be without
    // colliders, so the owner is there to ask.
    return (colliders.empty() ? owner->GetSceneObject() : colliders.front()->collider->GetSceneObject()).layer;
}

btTransform Dynamics::Part::Pose() const {
    if (!isBody) return colliders.front()->volume.Pose();
    const Transform& transform = owner->GetTransform();
    // Bullet places a body by its centre of mass, not by its object's origin. Store takes the same
    // offset off again.
    return ToBullet(transform.Position() + transform.Rotation() * centerOfMass, transform.Rotation());
}

Dynamics::Dynamics(const Cast& cast, const LayerMatrix& layers) : layers(layers) {
    // Bullet may pair bodies as soon as they are added, so the filter has to be in place first.
    world.getPairCache()->setOverlapFilterCallback(this);

    // Parents first: storing a parent's pose would displace a child that was stored before it.
    std::vector<Rigidbody*> bodies = cast.bodies;
    std::ranges::stable_sort(bodies, {}, [](const Rigidbody* body) { return Depth(body->GetTransform()); });
    for (Rigidbody* body : bodies) AddBody(*body, cast.solids);

    for (const PlacedCollider* solid : cast.solids) {
        if (IsCarried(*solid)) continue;
        Part& part = parts.emplace_back();
        part.owner = solid->body;
        part.colliders = {solid};
        AddToWorld(part, *solid->volume.Shape());
    }
    for (JointLink* link : cast.links) AddLink(*link);
}

Dynamics::~Dynamics() {
    // The world keeps plain pointers to the constraints, so they must leave it before the links
    // free them.
    for (const Link& link : links) world.removeConstraint(link.constraint.get());
}

void Dynamics::Step(Vector3 gravity, std::vector<Touch>& touches) {
    for (Part& part : parts) Load(part, gravity);
    // The drives get both bodies of a joint, so all parts must be loaded by now.
    for (const auto& [link, constraint] : links) link->Drive(constraint->getRigidBodyA(), constraint->getRigidBodyB());

    // With no substeps Bullet advances by exactly the time given instead of cutting it into its
    // own fixed steps.
    world.stepSimulation(Time::FixedDeltaTime, /*maxSubSteps=*/0);

    for (const Part& part : parts) Store(part);
    CollectTouches(touches);
}

void Dynamics::AddBody(Rigidbody& body, std::span<const PlacedCollider* const> solids) {
    Part& part = parts.emplace_back();
    part.owner = &body;
    part.isBody = true;

    btVector3 sum{0, 0, 0};
    for (const PlacedCollider* solid : solids) {
        if (solid->body != &body || !IsCarried(*solid)) continue;
        part.colliders.push_back(solid);
        // The centre of mass is not set until after the loop, so Pose() stays the same and all
        // origins are summed in one space.
        sum += part.Pose().invXform(solid->volume.Pose().getOrigin());
    }
    // The plain mean of the collider origins, whatever their sizes: 0, 0 and 3 along an axis give
    // 1.
    if (!part.colliders.empty()) part.centerOfMass = FromBullet(sum) / static_cast<float>(part.colliders.size());

    // Needs a second loop, since the children are placed relative to the centre of mass just
    // found.
    for (const PlacedCollider* solid : part.colliders) {
        part.compound.addChildShape(part.Pose().inverseTimes(solid->volume.Pose()), solid->volume.Shape().get());
    }
    AddToWorld(part, part.compound);
}

void Dynamics::AddToWorld(Part& part, btCollisionShape& shape) {
    const float mass = part.IsDynamic() ? part.owner->mass : 0;
    // An empty compound yields no inertia, and with zero Bullet would not let the body turn. A
    // body without colliders therefore keeps its mass on each axis.
    btVector3 inertia{mass, mass, mass};
    if (part.IsDynamic() && !part.colliders.empty()) shape.calculateLocalInertia(mass, inertia);

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = part.Pose();
    btRigidBody& body = part.body.emplace(info);
    // Must be set before the body is added, because the pair filter reads the part through it.
    body.setUserPointer(&part);
    // A sleeping body would not answer to the velocities and drives that each step brings.
    body.setActivationState(DISABLE_DEACTIVATION);
    if (!part.IsDynamic()) body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    world.addRigidBody(&body);
}

void Dynamics::AddLink(JointLink& link) {
    const Joint& joint = link.GetJoint();
    btRigidBody* body = Find(joint.GetSceneObject().GetComponent<Rigidbody>().Get());
    btRigidBody* connected = joint.connectedBody == nullptr ? &ground : Find(joint.connectedBody.Get());
    // Skips a joint whose object or partner has no body here, one that ties a body to itself, and
    // one between two sides that cannot move: their inverse masses add up to 0, so there is
    // nothing to solve.
    if (!body || !connected || body == connected || body->getInvMass() + connected->getInvMass() == 0) return;

    links.push_back({&link, link.MakeConstraint(*body, *connected)});
    world.addConstraint(links.back().constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

btRigidBody* Dynamics::Find(const Rigidbody* body) {
    // The isBody test matters: the part of a body's concave collider has the same owner but is not
    // the body.
    const auto found = std::ranges::find_if(parts, [&](const Part& part) { return part.isBody && part.owner == body; });
    return found == parts.end() ? nullptr : &*found->body;
}

void Dynamics::Load(Part& part, Vector3 gravity) {
    const btTransform pose = part.Pose();
    for (int i = 0; i < part.compound.getNumChildShapes(); ++i) {
        // Colliders may have moved relative to their body since the last step. Child i belongs to
        // collider i, an order that CollectTouches relies on too.
        part.compound.updateChildTransform(i, pose.inverseTimes(part.colliders[i]->volume.Pose()));
    }

    btRigidBody& body = *part.body;
    body.setCenterOfMassTransform(pose);
    if (!part.IsDynamic()) return;

    Rigidbody& owner = *part.owner;
    body.setGravity(ToBullet(owner.useGravity ? gravity : Vector3{}));
    body.setLinearVelocity(Slowed(owner.velocity, owner.drag));
    body.setAngularVelocity(Slowed(owner.angularVelocity, owner.angularDrag));
    // Taking the queue empties it, so each push acts once. A position counts from the centre of
    // mass; without one the push goes through the centre and causes no spin.
    for (const auto& [impulse, position] : std::exchange(owner.pushes, {})) {
        body.applyImpulse(ToBullet(impulse), position ? ToBullet(*position) - pose.getOrigin() : btVector3(0, 0, 0));
    }
}

void Dynamics::Store(const Part& part) {
    if (!part.IsDynamic()) return;

    const btRigidBody& body = *part.body;
    const Quaternion rotation = FromBullet(body.getOrientation());
    // Reverses Pose: the rotated offset leads from the centre of mass back to the object's origin.
    const Vector3 position = FromBullet(body.getCenterOfMassPosition()) - rotation * part.centerOfMass;
    part.owner->GetTransform().SetPositionAndRotation(position, rotation);
    part.owner->velocity = FromBullet(body.getLinearVelocity());
    part.owner->angularVelocity = FromBullet(body.getAngularVelocity());
}

void Dynamics::CollectTouches(std::vector<Touch>& touches) {
    constexpr float RestingGap = 0.01f;
    const auto colliderOf = [](const btCollisionObject* object, int child) {
        const auto& part = *static_cast<const Part*>(object->getUserPointer());
        // A lone collider is taken without looking at the index, which for a mesh can be that of a
        // triangle instead of a child.
        return part.colliders.size() == 1 ? part.colliders.front() : part.colliders.at(child);
    };

    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points where the shapes are still slightly apart. Gaps up to this
            // limit count, so a resting body need not sink in to stay in contact.
            if (point.getDistance() > RestingGap) continue;
            touches.push_back({.a = colliderOf(manifold.getBody0(), point.m_index0),
                               .b = colliderOf(manifold.getBody1(), point.m_index1),
                               .point = FromBullet(point.getPositionWorldOnB()),
                               .normal = FromBullet(point.m_normalWorldOnB)});
        }
    }
}

bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto partOf = [](const btBroadphaseProxy* proxy) -> const Part& {
        return *static_cast<const Part*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    };
    const Part& first = partOf(a);
    const Part& second = partOf(b);
    // Comparing owners keeps a body's concave collider from colliding with its own compound. Two
    // parts that are not dynamic are never paired.
    return (first.IsDynamic() || second.IsDynamic()) && first.owner != second.owner &&
           layers.Meet(first.Layer(), second.Layer());
}

}  // namespace Engine
