#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace Brolt::Ecs {

/// A shared object, remembered with the type under which it was registered.
class Injection {
public:
    /// `owner` keeps the object alive; it is empty where the caller does.
    template <class T>
    Injection(T* object, std::shared_ptr<void> owner)
        : type(&typeid(T)),
          object(object),
          owner(std::move(owner)),
          throwTyped([](void* untyped) { throw static_cast<T*>(untyped); }) {}

    const std::type_info& Type() const { return *type; }

    /// Points the field at the object if the registered type is D or derives from it.
    template <class D>
    bool TryAssign(D*& field) const {
        if (*type == typeid(D)) {
            field = static_cast<D*>(object);
            return true;
        }
        // Matching a handler is the language's only derived-to-base conversion between two types that no one piece of
        // code knows together. It is slow, but runs only while a scene is built.
        try {
            throwTyped(object);
        } catch (D* base) {
            field = base;
            return true;
        } catch (void*) {
        }
        return false;
    }

private:
    const std::type_info* type;
    void* object;
    std::shared_ptr<void> owner;
    void (*throwTyped)(void* object);
};

}  // namespace Brolt::Ecs
