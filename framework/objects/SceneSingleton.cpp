/*
 * Obtains the one instance of a scene component by trying the policy's sources in order of
 * priority. A try returns an empty string for success and a message for failure, and Create stops
 * at the first success. The instance in Kind links the steps: Claim sets it, or the search of the
 * scene does.
 */
#include "framework/objects/SceneSingleton.h"

#include <fmt/core.h>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace BroltLib::Core {

using Type = SceneSingletonAttribute::Type;

void SceneSingletonBase::Create(const Kind& kind) {
    std::string failure;
    for (const Type type : kind.policy.singletonTypePriority) {
        failure = TryGenerateInstance(kind, type);
        if (failure.empty()) return;
    }
    // Holds the message of the last try; earlier ones are dropped, and an empty priority list logs
    // nothing.
    if (!failure.empty()) Log::Error(failure);
}

void SceneSingletonBase::Claim(const Kind& kind) {
    // A second instance takes its whole scene object with it and never reaches OnAwake. One that
    // the scene search has already stored passes this test, and so still gets its setup here.
    if (kind.instance && kind.instance.Get() != this) return Scene::Destroy(GetSceneObject());
    if (!kind.policy.destroyOnLoad) Scene::KeepAcrossLoads(GetSceneObject());
    kind.instance = this;
    OnAwake();
}

// A new behaviour claims the instance as it wakes. One that is found in the scene may not have woken yet.
std::string SceneSingletonBase::TryGenerateInstance(const Kind& kind, Type type) {
    const std::string& name = kind.policy.typeName;
    switch (type) {
        case Type::LoadedFromResources: return TryLoadFromResources(kind);
        case Type::CreateOnNewSceneObject: kind.addTo(Scene::CreateObject(name + " Singleton")); return {};
        case Type::ExistsInScene: kind.instance = kind.findInScene(); break;
    }
    return kind.instance ? "" : fmt::format("Cannot find an object with a {} .  Please add one to the scene.", name);
}

std::string SceneSingletonBase::TryLoadFromResources(const Kind& kind) {
    const std::string& name = kind.policy.typeName;
    const std::string& path = kind.policy.resourcesLoadPath;
    if (path.empty()) return "SceneSingletonAttribute.resourcesLoadPath is not a valid Resources location in " + name;

    const Ref<SceneObject> original = Resources::HasTemplate(path) ? Resources::LoadTemplate(path) : nullptr;
    // Checked on the template, before a copy without the component could enter the scene.
    if (!original || !kind.isOn(*original)) {
        return fmt::format(
            "Failed to load template with {} component attached to it from folder Resources/{}.  Please add a template "
            "with the component to that location, or update the location.",
            name, path);
    }

    SceneObject& copy = Scene::Instantiate(*original);
    // The copy has to claim the instance while it is being instantiated. If none is set by now,
    // the copy is destroyed, so that it does not linger when Create tries the next source.
    if (kind.instance) return {};
    Scene::Destroy(copy);
    return fmt::format(
        "Failed to create instance of template {} with component {}.  Please check your memory constraints",
        original->name, name);
}

}  // namespace BroltLib::Core
