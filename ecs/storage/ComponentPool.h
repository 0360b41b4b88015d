#pragma once

#include <any>

#include "ecs/Component.h"
#include "ecs/storage/DynamicArray.h"
#include "ecs/storage/IComponentPool.h"

namespace Brolt::Ecs {

/// One world's values of one component type. It knows nothing of entities, and trusts the world to give each slot
/// back once.
template <class T>
class ComponentPool final : public IComponentPool {
    static_assert(!IsTag<T> || !(HasCreateHook<T> || HasResetHook<T>), "A tag has no slots for hooks to prepare");

public:
    /// The reference dies when the pool next makes a slot.
    T& GetComponent([[maybe_unused]] int i) {
        if constexpr (IsTag<T>) {
            return ignoreData;
        } else {
            return components[i];
        }
    }

    /// `GetComponent` for the slot of a filter's row in use, which is always one that was made: only the world adds
    /// rows, for entities that have the components. Testing it again would keep a walk from holding the storage in a
    /// register, and make it twice as slow.
    T& GetHeldComponent([[maybe_unused]] int i) {
        if constexpr (IsTag<T>) {
            return ignoreData;
        } else {
            return components.begin()[i];
        }
    }

    bool IsDataIgnored() const override { return IsTag<T>; }

    int NewComponent() override {
        if constexpr (IsTag<T>) {
            return 0;
        } else {
            if (freeComponentIndices.numberOfItems > 0)
                return freeComponentIndices[--freeComponentIndices.numberOfItems];

            const int slot = components.numberOfItems;
            components.Add() = T();
            if constexpr (HasCreateHook<T>) T::CustomCreate(components[slot]);
            return slot;
        }
    }

    void RecycleComp([[maybe_unused]] int idx) override {
        if constexpr (!IsTag<T>) {
            if constexpr (HasResetHook<T>) {
                T::CustomReset(components[idx]);
            } else {
                components[idx] = T();
            }
            freeComponentIndices.Add() = idx;
        }
    }

    void* ComponentAddress(int idx) override { return &GetComponent(idx); }

    std::any DebugGetComponent(int idx) override { return GetComponent(idx); }
    void DebugSetComponent(int idx, const std::any& o) override { GetComponent(idx) = std::any_cast<const T&>(o); }

private:
    static constexpr int InitialSlots = IsTag<T> ? 0 : 64;

    DynamicArray<T> components{InitialSlots};
    DynamicArray<int> freeComponentIndices{InitialSlots};
    T ignoreData = T();  // the value that all holders of a tag share
};

}  // namespace Brolt::Ecs
