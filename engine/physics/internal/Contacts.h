#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class LayerMatrix;
class Rigidbody;
struct PlacedCollider;

/// Two colliders that touch in a step.
struct Touch {
    const PlacedCollider* a;
    const PlacedCollider* b;
    float time = 0;  ///< From 0 to 1 within the step.
    Vector3 point;
    Vector3 normal;  ///< From b to a.
};

/// Turns the touches of step after step into enter and exit callbacks.
class Contacts {
public:
    /// The touches that involve a trigger.
    std::vector<Touch> FindTriggerTouches(std::span<PlacedCollider* const> colliders, const LayerMatrix& layers) const;

    /// Takes all the touches of a step and runs the callbacks: the exits, then the enters in the order of their times.
    void Report(std::vector<Touch> touches);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
    };

    struct Contact {
        Side a, b;
        bool trigger;
        Vector3 point, normal;
    };

    enum class Phase { Enter, Exit };

    static Key KeyOf(const PlacedCollider& a, const PlacedCollider& b);
    static void Deliver(const Contact& contact, Phase phase);
    static void DeliverToFirst(const Contact& contact, Phase phase);

    std::map<Key, Contact> lasting;
};

}  // namespace Engine
