/*
 * Follows a tap on a button into the entity world and counts the frames in which the click is
 * visible. A small controller runs UIEventSystem and then a counter in the same world, and the
 * fixture binds a button to an entity there. The tests tap, let some frames pass and compare the
 * running total.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/shell/clicks/UIEventSystem.h"
#include "scene/binding/LeanLevelController.h"
#include "scene/binding/SceneObjectEntity.h"
#include "tests/support/GameTest.h"

namespace BroltGame::UI {
namespace {

// Adds the number of clicked entities every frame, so a click that stayed for two frames would
// count twice.
struct ClickCounter final : System {
    void Fields(Injector& fill) override { fill(clicked); }
    void Update() override { count += clicked->NumberOfEntities(); }

    Filter<ButtonClickedComp>* clicked = nullptr;
    int count = 0;
};

/// Counts after UIEventSystem's turn, where a click must still be seen.
struct CountingController final : LeanLevelController {
    void OnInject() override {}
    void AddSystems() override {
        systemManager.AddSystem<UIEventSystem>();
        counter = &systemManager.AddSystem<ClickCounter>();
    }

    // Points into systemManager and stays null until AddSystems has run.
    ClickCounter* counter = nullptr;
};

class ClicksTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        controller = Scene::CreateObject("Controller").AddComponent<CountingController>();
        // The button stretches over the whole canvas, so the tap's exact position does not matter.
        Spawn("{use: ScreenCanvas, children: [{name: Go, rect: stretch, components: [Button, ButtonSerialized]}]}");
        entity = SceneObjectEntity::BindSceneObjectToEntity(controller->gameWorld, Named("Go"));
    }

    // Three frames leave room for a click that lingers to be counted again. The total is never
    // reset, so a second tap returns 2.
    int ClicksSeenAfterTap() {
        Tap({100, 500});
        Step(3);
        return controller->counter->count;
    }

    Ref<CountingController> controller;
    Entity entity;
};

TEST_F(ClicksTest, AClickIsSeenInExactlyOneFrame) {
    EXPECT_EQ(ClicksSeenAfterTap(), 1);
    EXPECT_EQ(ClicksSeenAfterTap(), 2);
}

TEST_F(ClicksTest, AClickWithoutTheButtonTagDisconnectsForGood) {
    entity.RemoveComponent<ButtonComp>();
    // This tap, made while the tag is missing, is what disconnects the button; putting the tag
    // back afterwards does not reconnect it.
    EXPECT_EQ(ClicksSeenAfterTap(), 0);
    entity.AddComponent<ButtonComp>();
    EXPECT_EQ(ClicksSeenAfterTap(), 0);
}

}  // namespace
}  // namespace BroltGame::UI
