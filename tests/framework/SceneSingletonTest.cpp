/*
 * Checks how scene singletons are found, made, kept and replaced. Each type states in its Policy
 * which ways Instance may use to get hold of the object. Kept looks in the scene and then loads a
 * template, and outlives a change of scene; PerScene is created on demand and goes with its scene.
 */
#include <gmock/gmock.h>

#include "engine/content/ContentTypes.h"
#include "engine/content/Resources.h"
#include "framework/objects/SceneSingleton.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoggedLines.h"

namespace BroltLib::Core {
namespace {

using Type = SceneSingletonAttribute::Type;

struct Kept final : SceneSingleton<Kept> {
    static inline const SceneSingletonAttribute Policy{
        "Kept", {Type::ExistsInScene, Type::LoadedFromResources}, false, "KeptTemplate"};
    void OnAwake() override { ++wakings; }
    int wakings = 0;
};

struct PerScene final : SceneSingleton<PerScene> {
    static inline const SceneSingletonAttribute Policy{"PerScene", {Type::CreateOnNewSceneObject}};
};

class SceneSingletonTest : public Testing::EngineTest {
    void RegisterTypes(ContentTypes& types) override { types.AddBehaviour<Kept>("Kept"); }
};

TEST_F(SceneSingletonTest, AKeptOneOutlivesScenesAndDisplacesTheirOwn) {
    // The template must be defined before Instance is called, as no scene object has the component
    // yet.
    Resources::Define("templates/KeptTemplate.yaml", "components: [Kept]");
    const Ref<Kept> first = Kept::Instance();
    OpenSceneText("objects: [{name: Second, components: [Kept]}]");
    Step();

    // The newcomer gives way to the kept object, which is not woken a second time.
    EXPECT_EQ(Kept::Instance(), first);
    EXPECT_EQ(first->wakings, 1);
    EXPECT_FALSE(Scene::Find("Second"));
}

TEST_F(SceneSingletonTest, OneThatGoesWithItsSceneIsMadeAgain) {
    const Ref<PerScene> first = PerScene::Instance();
    OpenSceneText("objects: []");
    EXPECT_FALSE(first);
    // Asking whether an instance exists must not create one; the Instance call below does.
    EXPECT_FALSE(PerScene::InstanceExists());
    EXPECT_EQ(PerScene::Instance()->GetSceneObject().name, "PerScene Singleton");
}

TEST_F(SceneSingletonTest, OnlyTheLastWaysFailureIsLogged) {
    // Neither way can succeed here: there is no Kept in the scene and no template. The failed
    // search of the scene must leave no error of its own.
    EXPECT_FALSE(Kept::Instance());
    EXPECT_THAT(Testing::TakeErrors(),
                testing::ElementsAre(testing::StartsWith(
                    "Failed to load template with Kept component attached to it from folder Resources/KeptTemplate.")));
}

}  // namespace
}  // namespace BroltLib::Core
