#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

#include "ecs/Component.h"
#include "ecs/storage/ComponentType.h"

namespace Brolt::Ecs {

class World;

/// A handle of an entity, copied by value. It must not outlive its world.
///
/// Only `IsAlive` and `Destroy` compare generations: through a stale handle, all else reaches whoever has the slot now.
/// A null handle throws std::logic_error wherever a world is needed.
class Entity {
public:
    static const Entity Null;

    int idx = 0;
    int generationId = 0;
    World* world = nullptr;

    constexpr Entity() = default;
    constexpr Entity(int idx, int generationId, World* world) : idx(idx), generationId(generationId), world(world) {}

    bool IsNull() const { return world == nullptr; }
    bool IsAlive() const;

    /// Does nothing if the entity is already destroyed.
    void Destroy() const;
    void RemoveAllComponents() const;
    void SetName(std::string name) const;

    /// The entity's T, added first if it has none. The reference dies when any entity of the world gains a T.
    template <class T>
    T& AddComponent() const {
        return *static_cast<T*>(GetOrAdd(ComponentType::Of<T>()));
    }

    /// Throws std::out_of_range if the entity has no T. The reference dies as that of `AddComponent` does.
    template <class T>
    T& GetComponent() const {
        return *static_cast<T*>(Get(ComponentPoolIdx<T>::PoolIdx(), typeid(T)));
    }

    template <class T>
    bool HasComponent() const {
        return Has(ComponentPoolIdx<T>::PoolIdx());
    }

    /// Does nothing if the entity has no T.
    template <class T>
    void RemoveComponent() const {
        Remove(ComponentPoolIdx<T>::PoolIdx());
    }

    /// Equality and the hash ignore the world.
    constexpr bool Equals(const Entity& other) const { return idx == other.idx && generationId == other.generationId; }
    constexpr bool operator==(const Entity& other) const { return Equals(other); }
    int GetHashCode() const;
    std::string ToString() const;

private:
    World& RequireWorld() const;
    void* GetOrAdd(ComponentType type) const;
    void* Get(int poolIdx, const std::type_info& type) const;
    bool Has(int poolIdx) const;
    void Remove(int poolIdx) const;
};

inline constexpr Entity Entity::Null{-1, -1, nullptr};

}  // namespace Brolt::Ecs

template <>
struct std::hash<Brolt::Ecs::Entity> {
    std::size_t operator()(const Brolt::Ecs::Entity& entity) const { return entity.GetHashCode(); }
};
