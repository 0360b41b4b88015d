#pragma once

#include <functional>
#include <utility>

#include "ecs/World.h"

namespace Brolt::Ecs {

/// A sent event that waits for its frame: it makes the entity that carries the event.
using CreateEvent = std::function<Entity(World& world)>;

template <class T>
CreateEvent MakeCreateEvent(T t) {
    return [t = std::move(t)](World& world) mutable {
        const Entity entity = world.NewEntity();
        entity.AddComponent<T>() = std::move(t);
        return entity;
    };
}

}  // namespace Brolt::Ecs
