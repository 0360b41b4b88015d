#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Object.h"

namespace Engine {

/// A weak handle: it tests false once its object is destroyed, and throws when it is followed then.
///
/// A field of this type needs only a declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : id(object.Id()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : id(other.Id()) {}

    explicit operator bool() const { return id.Find() != nullptr; }
    T& operator*() const { return static_cast<T&>(id.Follow()); }
    T* operator->() const { return &**this; }
    /// Null when there is no live object.
    T* Get() const { return static_cast<T*>(id.Find()); }

    ObjectId Id() const { return id; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.id == b.id; }

private:
    ObjectId id;
};

}  // namespace Engine
