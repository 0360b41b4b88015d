#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

namespace Physics {

// The queries see the transforms as they are now, and they find triggers too.

/// The nearest hit. A ray does not hit a collider inside which it starts.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = Layers::Everything);
/// Whether a box overlaps any collider.
bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask = Layers::Everything);

/// While this is off nothing is simulated and no contacts are made; what moves meanwhile leaves no trail of contacts.
bool AutoSimulation();
void SetAutoSimulation(bool on);

// For the frame loop.

/// Loads the `PhysicsSettings` and switches the automatic simulation on.
void Start();
/// Moves the bodies by one fixed step and reports the contacts. A trigger is entered by whatever has passed through it
/// since the last step, in the order of passing.
void FixedStep();

}  // namespace Physics
}  // namespace Engine
