#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

/// Clips the graphics on and below its object to its upright rectangle, for the eye and for the pointer.
class RectMask final : public UIBehaviour {};

}  // namespace Engine
