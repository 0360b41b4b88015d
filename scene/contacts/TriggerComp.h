#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "scene/binding/SerializedComponent.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

/// Collects its object's trigger contacts for `TriggerSystem`. Switched off, it misses them.
class TriggerMono final : public Behaviour {
public:
    std::vector<Ref<Collider>> enteredColliders;
    std::vector<Ref<Collider>> exitedColliders;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Passes the contacts of a child's trigger on to the listener, for as long as there is one.
class TriggerChildMono final : public Behaviour {
public:
    Ref<TriggerMono> triggerMono;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// An armed trigger. Removing it disarms the entity for good.
struct TriggerComp : IComponentCustomReset<TriggerComp> {
    Ref<TriggerMono> triggerMono;

    static void CustomReset(TriggerComp& comp);
};

/// The colliders reported between two updates of `TriggerSystem`, in order; the next update removes the event.
/// `SceneObjectEntity::FindEntity` gives the entity behind one.
template <class Event>
struct TriggerEvent : IComponentCustomCreate<Event>, IComponentCustomReset<Event> {
    static constexpr int UsualColliders = 2;

    std::vector<Ref<Collider>> colliders;

    static void CustomCreate(Event& event) { event.colliders.reserve(UsualColliders); }
    static void CustomReset(Event& event) { event.colliders.clear(); }
};

struct TriggerEnteredEventComp : TriggerEvent<TriggerEnteredEventComp> {};
struct TriggerExitEventComp : TriggerEvent<TriggerExitEventComp> {};

}  // namespace Components

namespace SerializedComponents {

/// Arms the trigger colliders of its object and of the active objects below it.
class TriggerSerialized final : public SerializedComponent {
public:
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace SerializedComponents

}  // namespace Brolt::BroltEcsSceneIntegration
