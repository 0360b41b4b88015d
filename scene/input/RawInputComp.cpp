/*
 * Casts the pointer's stored screen position through the main camera, which must exist. Each call
 * builds the ray anew, so a camera that has moved gives a different result.
 */
#include "scene/input/RawInputComp.h"

#include "engine/render/Camera.h"
#include "framework/math/VectorMath.h"

namespace Brolt::Components {

Ray RawInputComp::InputRay() const { return Camera::Main()->ScreenPointToRay(Vector2(mouseScreenPos)); }

Vector3 RawInputComp::InputRayAtX(float x) const { return VectorMath::RayToPointAtX(InputRay(), x); }

Vector3 RawInputComp::InputRayAtY(float y) const { return VectorMath::RayToPointAtY(InputRay(), y); }

Vector3 RawInputComp::InputRayAtZ(float z) const { return VectorMath::RayToPointAtZ(InputRay(), z); }

}  // namespace Brolt::Components
