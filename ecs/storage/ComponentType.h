#pragma once

#include <memory>

#include "ecs/storage/ComponentPool.h"
#include "ecs/storage/ComponentPoolIdx.h"

namespace Brolt::Ecs {

/// A component type as a value, so that the world's work on components is compiled once and not once per type.
struct ComponentType {
    int poolIdx;
    std::unique_ptr<IComponentPool> (*makePool)();

    template <class T>
    static ComponentType Of() {
        return {ComponentPoolIdx<T>::PoolIdx(), [] { return std::unique_ptr<IComponentPool>(new ComponentPool<T>); }};
    }
};

}  // namespace Brolt::Ecs
