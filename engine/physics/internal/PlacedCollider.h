#pragma once

#include <optional>

#include "engine/physics/internal/Volume.h"

namespace Engine {

class Rigidbody;

/// What the simulation knows of an enabled collider.
struct PlacedCollider {
    Collider* collider = nullptr;
    /// Counts the colliders in the order in which they were enabled, which settles the order of contacts.
    std::uint64_t serial = 0;
    Volume volume;
    Rigidbody* body = nullptr;
    /// Whether the dynamics may hold on to its shape.
    bool simulated = false;

    /// Where the last step saw it; none when it has not been followed up to now.
    std::optional<Vector3> lastPosition;
    Vector3 motion;  ///< Between the last two steps.

    // What `volume` and `body` were worked out from.
    std::optional<std::uint32_t> transformVersion;
    Vector3 scale;
    Vector3 center;
};

}  // namespace Engine
