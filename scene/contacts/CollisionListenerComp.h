#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "scene/binding/SerializedComponent.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

/// Collects its object's solid contacts for `CollisionSystem`.
class CollisionListenerMono final : public Behaviour {
public:
    std::vector<Collision> onCollisionEnter;
    std::vector<Collision> onCollisionExit;

    void OnCollisionEnter(const Collision& collision) override { onCollisionEnter.push_back(collision); }
    void OnCollisionExit(const Collision& collision) override { onCollisionExit.push_back(collision); }
};

/// Passes a child's solid contacts on to the listener, for as long as there is one.
class CollisionListenerChildMono final : public Behaviour {
public:
    Ref<CollisionListenerMono> triggerMono;

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

struct CollisionListenerComp : IComponentCustomReset<CollisionListenerComp> {
    Ref<CollisionListenerMono> listenerMono;

    static void CustomReset(CollisionListenerComp& comp);
};

/// The collisions reported between two updates of `CollisionSystem`, in order; the next update removes the event.
template <class Event>
struct CollisionEvent : IComponentCustomCreate<Event>, IComponentCustomReset<Event> {
    std::vector<Collision> collisions;

    static void CustomCreate(Event& event) { event.collisions.reserve(1); }
    static void CustomReset(Event& event) { event.collisions.clear(); }
};

struct OnCollisionEnterEventComp : CollisionEvent<OnCollisionEnterEventComp> {};
struct OnCollisionExitEventComp : CollisionEvent<OnCollisionExitEventComp> {};

}  // namespace Components

namespace SerializedComponents {

class CollisionListenerSerialized final : public SerializedComponent {
public:
    /// The first on or below the object, unless it is given.
    Ref<Rigidbody> rigidBody;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace SerializedComponents

}  // namespace Brolt::BroltEcsSceneIntegration
