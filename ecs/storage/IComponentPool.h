#pragma once

#include <any>

namespace Brolt::Ecs {

/// What a world needs of a pool without knowing its component type.
class IComponentPool {
public:
    IComponentPool() = default;
    IComponentPool(const IComponentPool&) = delete;
    IComponentPool& operator=(const IComponentPool&) = delete;
    virtual ~IComponentPool() = default;

    virtual bool IsDataIgnored() const = 0;

    /// Takes a slot: the one given back last, or else a new one.
    virtual int NewComponent() = 0;
    virtual void RecycleComp(int idx) = 0;
    virtual void* ComponentAddress(int idx) = 0;

    /// A copy of the slot, for inspection tools.
    virtual std::any DebugGetComponent(int idx) = 0;
    /// Throws std::bad_any_cast unless `o` holds the pool's type.
    virtual void DebugSetComponent(int idx, const std::any& o) = 0;
};

}  // namespace Brolt::Ecs
