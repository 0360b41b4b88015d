#pragma once

#include "engine/scene/Scene.h"
#include "framework/Namespaces.h"
#include "framework/objects/SceneSingletonAttribute.h"

namespace BroltLib::Core {

/// The part of SceneSingleton that does not depend on the manager's type.
class SceneSingletonBase : public Behaviour {
protected:
    /// What creation needs to know of that type.
    struct Kind {
        const SceneSingletonAttribute& policy;
        void (*addTo)(SceneObject&);
        bool (*isOn)(const SceneObject&);
        Ref<Behaviour> (*findInScene)();
        Ref<Behaviour>& instance;
    };

    /// The manager's start-up. It has run by the time that the access which made the manager returns.
    virtual void OnAwake() {}

    static void Create(const Kind& kind);

    /// Becomes the instance, or destroys its own object when another is that already.
    void Claim(const Kind& kind);

private:
    /// Gives the reason of a failure, and nothing on success.
    static std::string TryGenerateInstance(const Kind& kind, SceneSingletonAttribute::Type type);
    static std::string TryLoadFromResources(const Kind& kind);
};

/// A manager of which there is one, made on first access. T says how, in a public member:
///
///     static inline const SceneSingletonAttribute Policy{.typeName = "PoolManager", .singletonTypePriority = {...}};
template <class T>
class SceneSingleton : public SceneSingletonBase {
public:
    /// Null, with an error in the log, when it cannot be made.
    static Ref<T> Instance() {
        TouchInstance();
        return static_cast<T*>(instance.Get());
    }

    static bool InstanceExists() { return static_cast<bool>(instance); }

    static void TouchInstance() {
        if (!instance) Create(OwnKind());
    }

    void Awake() final { Claim(OwnKind()); }

private:
    static Kind OwnKind() {
        return {.policy = T::Policy,
                .addTo = [](SceneObject& object) { object.AddComponent<T>(); },
                .isOn = [](const SceneObject& object) { return static_cast<bool>(object.GetComponent<T>()); },
                .findInScene = []() -> Ref<Behaviour> { return Scene::FindObjectOfType<T>(); },
                .instance = instance};
    }

    static inline Ref<Behaviour> instance;
};

}  // namespace BroltLib::Core
