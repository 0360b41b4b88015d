#pragma once

#include <type_traits>

// A component is any copyable struct with a default value. The empty bases here change how its pool stores it.

namespace Brolt::Ecs {

/// Marks a tag: no slot per holder, but one value for the whole world, which is never reset.
struct IComponentIgnoreData {};

/// T has `static void CustomCreate(T& comp)`. It runs once per slot, when the pool makes it; not once per holder.
template <class T>
struct IComponentCustomCreate {};

/// T has `static void CustomReset(T& comp)`. It runs, in place of restoring the default value, whenever a holder
/// loses the component; the slot's next holder receives what it leaves. It must not add a T to any entity.
template <class T>
struct IComponentCustomReset {};

template <class T>
inline constexpr bool IsTag = std::is_base_of_v<IComponentIgnoreData, T>;

template <class T>
inline constexpr bool HasCreateHook = std::is_base_of_v<IComponentCustomCreate<T>, T>;

template <class T>
inline constexpr bool HasResetHook = std::is_base_of_v<IComponentCustomReset<T>, T>;

}  // namespace Brolt::Ecs
