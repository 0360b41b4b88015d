#pragma once

namespace Brolt::Ecs {

/// The clock of all worlds, in seconds. Scene controllers write it before they run a pass.
struct DTime {
    static inline float deltaTime = 0;
    static inline float fixedDeltaTime = 0;
};

}  // namespace Brolt::Ecs
