#pragma once

#include <gmock/gmock.h>

#include "ecs/DTime.h"
#include "ecs/SystemManager.h"
#include "scene/SceneTypes.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Poses.h"

namespace Brolt::BroltEcsSceneIntegration {

using Testing::IsAt;
using Testing::IsTurned;

/// The running engine, and a world whose systems the test steps by itself.
class WorldTest : public Testing::EngineTest {
protected:
    void RegisterTypes(ContentTypes& types) override { RegisterSceneTypes(types); }

    void TearDown() override {
        world.Destroy();
        EngineTest::TearDown();
    }

    template <class... TSystem>
    void StartSystems() {
        (manager.AddSystem<TSystem>(), ...);
        manager.Awake();
    }

    void Tick(float deltaTime, int times = 1) {
        DTime::deltaTime = deltaTime;
        for (int i = 0; i < times; ++i) manager.Update();
    }

    Entity NewBound() { return SceneObjectEntity::CreateEntity(world); }
    Entity Bind(const std::string& yaml) { return SceneObjectEntityExtensions::BindToEntity(Spawn(yaml), world); }
    static Transform& TransformOf(Entity entity) { return EntityExtensions::GetTransform(entity); }

    World world;
    SystemManager manager{world};
};

}  // namespace Brolt::BroltEcsSceneIntegration
