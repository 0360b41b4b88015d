/*
 * Keeps the lists of enabled colliders, bodies and joints, and advances them by fixed steps.
 * `Step` first lets `Dynamics` move the bodies, then brings the colliders up to date, notes how
 * far each has come and reports solid and trigger touches together. Colliders are refreshed only
 * when `OnLayers` asks for them, by comparing cached values with the present ones. `Dynamics`
 * points into these lists and at the colliders' shapes, so it is dropped before anything it may
 * hold goes away, and the next step with a dynamic body builds another.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Dynamics.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// The values that are built into a `Dynamics` and that change without notice.
std::vector<double> Signature(const Dynamics::Cast& cast) {
    std::vector<double> values;
    const auto add = [&](auto... numbers) { (values.push_back(static_cast<double>(numbers)), ...); };
    const auto slotOf = [](const Ref<Rigidbody>& body) { return body.Id().slot; };

    for (const Rigidbody* body : cast.bodies) add(body->isKinematic, body->mass);
    for (const PlacedCollider* solid : cast.solids) {
        // A collider that becomes a trigger drops out of `solids` and takes its three numbers with
        // it, so the signature differs and the dynamics are rebuilt.
        add(solid->serial, solid->collider->GetSceneObject().layer, slotOf(solid->body));
    }
    for (const JointLink* link : cast.links) {
        const Joint& joint = link->GetJoint();
        add(slotOf(joint.connectedBody), joint.Projects(), joint.enablePreprocessing);
    }
    return values;
}

}  // namespace

// Defaulted here and not in the header, where `Dynamics` is only declared and the `unique_ptr` to
// it could not be destroyed.
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::Add(Collider& collider) {
    // Held by pointer, so that its address stays the same while the vector grows; `found` and the
    // dynamics keep such addresses. The dynamics need no reset, as the new serial changes the
    // signature.
    colliders.push_back({&collider.GetSceneObject(), std::make_unique<PlacedCollider>(PlacedCollider{
                                                         .collider = &collider, .serial = nextSerial++})});
}

void PhysicsWorld::Add(Rigidbody& body) {
    bodies.push_back(&body);
    OnBodiesChanged();
}

void PhysicsWorld::Add(const Joint& joint) {
    links.emplace_back(joint);
    dynamics.reset();
}

void PhysicsWorld::Remove(const Collider& collider) {
    const auto entry = std::ranges::find(colliders, &collider, [](const Entry& e) { return e.placed->collider; });
    if (entry == colliders.end()) return;
    // Must come before the erasure, which frees the placed collider and lets go of its shape.
    if (entry->placed->simulated) dynamics.reset();
    colliders.erase(entry);
}

void PhysicsWorld::Remove(const Rigidbody& body) {
    std::erase(bodies, &body);
    OnBodiesChanged();
}

void PhysicsWorld::Remove(const Joint& joint) {
    dynamics.reset();
    links.remove_if([&](const JointLink& link) { return &link.GetJoint() == &joint; });
}

const std::vector<PlacedCollider*>& PhysicsWorld::OnLayers(LayerMask mask) {
    found.clear();
    for (const auto& [object, placed] : colliders) {
        if (!Layers::Contains(mask, object->layer)) continue;
        Refresh(*placed);
        found.push_back(placed.get());
    }
    return found;
}

void PhysicsWorld::Step() {
    if (!simulating) {
        // Forgotten positions make the first step after a pause see no motion, instead of one jump
        // across everything that happened meanwhile.
        for (const Entry& entry : colliders) entry.placed->lastPosition.reset();
        return;
    }

    std::vector<Touch> touches;
    MoveBodies(touches);

    // Asked for after `MoveBodies`, so that the volumes stand where the bodies have just been
    // taken.
    const std::vector<PlacedCollider*>& all = OnLayers(Layers::Everything);
    for (PlacedCollider* placed : all) {
        const Vector3 position = placed->volume.Position();
        placed->motion = position - placed->lastPosition.value_or(position);
        if (!std::isfinite(SqrMagnitude(placed->motion))) placed->motion = {};
        placed->lastPosition = position;
    }
    std::ranges::copy(contacts.FindTriggerTouches(all, layers), std::back_inserter(touches));
    contacts.Report(std::move(touches));
}

void PhysicsWorld::Refresh(PlacedCollider& placed) {
    const Collider& collider = *placed.collider;
    const Transform& transform = collider.GetTransform();
    const bool moved = placed.transformVersion != transform.Version() || placed.center != collider.center;
    if (moved) {
        placed.transformVersion = transform.Version();
        placed.scale = transform.LossyScale();
        placed.center = collider.center;
        placed.body = FindBody(transform);
    }

    // Worked out on every refresh, since a collider's own measurements can change while its
    // transform's version stays the same.
    const ColliderShape shape = collider.Shape(placed.scale);
    const bool reshaped = !placed.volume.HasShape(shape);
    if (reshaped) {
        if (placed.simulated) dynamics.reset();
        placed.volume.SetShape(shape);
    }
    // A new shape needs this even at an unchanged place, because the bounds are only computed
    // along with the pose.
    if (moved || reshaped) placed.volume.SetPose(transform.TransformPoint(collider.center), transform.Rotation());
}

void PhysicsWorld::OnBodiesChanged() {
    dynamics.reset();
    // `Refresh` looks for a collider's body only when the transform seems to have moved. Without a
    // version it does, so each collider finds its nearest body again.
    for (const Entry& entry : colliders) entry.placed->transformVersion.reset();
}

Rigidbody* PhysicsWorld::FindBody(const Transform& transform) const {
    for (const Transform* above = &transform; above; above = above->Parent().Get()) {
        const auto body = std::ranges::find(bodies, &above->GetSceneObject(),
                                            [](const Rigidbody* candidate) { return &candidate->GetSceneObject(); });
        if (body != bodies.end()) return *body;
    }
    return nullptr;
}

void PhysicsWorld::MoveBodies(std::vector<Touch>& touches) {
    // True of an empty list as well, so a world without bodies keeps no dynamics either.
    if (std::ranges::all_of(bodies, &Rigidbody::isKinematic)) {
        dynamics.reset();
        return;
    }

    Dynamics::Cast cast{bodies};
    // This has to precede the test of `dynamics` below, as refreshing a reshaped collider may
    // reset it.
    for (PlacedCollider* placed : OnLayers(Layers::Everything)) {
        if (placed->collider->isTrigger || !placed->volume.Shape()) continue;
        placed->simulated = true;
        cast.solids.push_back(placed);
    }
    for (JointLink& link : links) cast.links.push_back(&link);

    std::vector<double> signature = Signature(cast);
    if (!dynamics || signature != dynamicsSignature) dynamics = std::make_unique<Dynamics>(cast, layers);
    dynamicsSignature = std::move(signature);
    dynamics->Step(gravity, touches);
}

}  // namespace Engine
