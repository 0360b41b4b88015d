#pragma once

#include <string>
#include <utility>
#include <vector>

namespace BroltLib::Core {

/// How a SceneSingleton comes into being.
struct SceneSingletonAttribute {
    enum class Type { ExistsInScene, LoadedFromResources, CreateOnNewSceneObject };

    /// Names the class in messages, and its object when that is made from nothing.
    std::string typeName;
    /// The ways to try, in order. Only the failure of the last is logged.
    std::vector<Type> singletonTypePriority;
    /// False keeps the instance across scene loads.
    bool destroyOnLoad = true;
    /// The template for `LoadedFromResources`.
    std::string resourcesLoadPath;
    /// Never read: an instance is always made by the ways above, or found in a scene.
    bool allowSetInstance = false;

    /// For a manager that lasts as long as the program, and whose template has the name of its class.
    static SceneSingletonAttribute KeptFromResources(const std::string& resourcesPath) {
        return {resourcesPath, {Type::LoadedFromResources}, false, resourcesPath};
    }
};

}  // namespace BroltLib::Core
