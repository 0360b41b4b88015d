#pragma once

namespace Brolt::Ecs {

struct ComponentPoolIdxCounter {
    /// The index that the next new component type receives.
    static inline int componentCounter = 0;
};

/// The dense index of a component type, shared by all worlds. It follows the order of first use, so it differs from
/// run to run: never store it.
template <class T>
struct ComponentPoolIdx {
    static int PoolIdx() {
        static const int poolIdx = ComponentPoolIdxCounter::componentCounter++;
        return poolIdx;
    }
};

}  // namespace Brolt::Ecs
