#pragma once

#include <functional>

#include "engine/math/Vector.h"

namespace Engine {

/// What the platform asks of the program as a whole.
struct PlatformRequests {
    bool quit = false;
    bool enterBackground = false;
};

/// Posts the platform's waiting pointer, key and text events to the `InputQueue`.
PlatformRequests PumpPlatformEvents(const std::function<Vector2(Vector2 windowPoint)>& toScreenPoint);

}  // namespace Engine
