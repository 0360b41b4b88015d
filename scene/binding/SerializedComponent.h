#pragma once

#include "ecs/Entity.h"
#include "engine/core/FieldVisitor.h"
#include "framework/objects/BroltMono.h"
#include "scene/Namespaces.h"

namespace Brolt::BroltEcsSceneIntegration {

/// Authored values that become components when their object is bound, whether or not this behaviour is enabled.
class SerializedComponent : public BroltMono {
public:
    /// False skips it at binding.
    bool add = true;

    void Fields(FieldVisitor& field) override { field("add", add); }
    virtual void AddComponent(Entity entity, World& world) = 0;
};

/// Authors a whole component: `class SignSerialized final : public SerializedValue<SignComp> {};`.
/// The fields that `T::Fields` lists, if there is one, are written as the wrapper's own.
template <class T>
class SerializedValue : public SerializedComponent {
public:
    T t{};

    void Fields(FieldVisitor& field) override {
        SerializedComponent::Fields(field);
        if constexpr (requires { t.Fields(field); }) t.Fields(field);
    }

    void AddComponent(Entity entity, World&) override { entity.AddComponent<T>() = t; }
};

/// The same for a tag. All holders share one value: that of the wrapper bound last.
template <class T>
requires IsTag<T>
class SerializedTag : public SerializedValue<T> {
};

}  // namespace Brolt::BroltEcsSceneIntegration
