#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "framework/objects/SceneSingleton.h"
#include "scene/binding/SceneObjectEntityPool.h"

namespace Brolt::BroltEcsSceneIntegration {

/// One pool for each template; all of them end with the scene. Game code uses `CreateEntityPooled` instead.
class PoolManager final : public SceneSingleton<PoolManager> {
public:
    static inline const SceneSingletonAttribute Policy{
        .typeName = "PoolManager", .singletonTypePriority = {SceneSingletonAttribute::Type::CreateOnNewSceneObject}};

    static SceneObjectEntityPool& GetPool(const SceneObject& entityTemplate);

private:
    static std::unique_ptr<SceneObjectEntityPool> CreatePool(const SceneObject& entityTemplate);

    std::unordered_map<std::uint64_t, std::unique_ptr<SceneObjectEntityPool>> poolMap;  // by the template's instance id
};

}  // namespace Brolt::BroltEcsSceneIntegration
