/*
 * Pins down which systems a loaded level runs and which level texts are turned away. One test
 * opens a level and compares the LevelController's system list, flattened into one string, with
 * the expected sequence. The others define broken levels, load them straight through Resources and
 * look for part of a message in the ContentError, so they depend on the wording as well as on the
 * refusal.
 */
#include "game/LevelController.h"

#include <cxxabi.h>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "tests/game/level/LevelTest.h"
#include "tests/support/EngineTest.h"

namespace BroltGame {
namespace {

using LevelControllerTest = LevelTest;

auto IsRefusedWith(const std::string& message) {
    return testing::ThrowsMessage<ContentError>(testing::HasSubstr(message));
}

// Demangles the runtime type name and keeps what follows the last colon, which drops the
// namespaces. A name without a colon comes out whole, since npos + 1 wraps round to 0.
// __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
std::string NameOf(const System& system) {
    const std::unique_ptr<char, void (*)(void*)> qualified(abi::__cxa_demangle(typeid(system).name(), {}, {}, {}),
                                                           std::free);
    const std::string name = qualified.get();
    return name.substr(name.rfind(':') + 1);
}

TEST_F(LevelControllerTest, FiftySystemsRunInTheirOrderAndGroups) {
    Open("");
    std::string list;
    for (const auto& system : Scene::FindObjectOfType<LevelController>()->systemManager.Systems()) {
        list += NameOf(*system) + ":" + std::to_string(system->groupFlags) + " ";
    }

    // The number after a colon is the system's groupFlags. The loop leaves a space after each
    // entry, so the string also ends in one. Adding, moving, renaming or regrouping a system calls
    // for the same change here.
    EXPECT_EQ(list,
              "LevelLoadingSystem:0 CallLaterSystem:0 RawInputSystem:0 SlideInputSystem:0 StartPopupUISystem:4 "
              "TargetFlagSystem:4 UpgradeSystem:4 SaveFlagRewardedSystem:2 RoadFixSystem:2 CharacterSystem:2 "
              "InputSystem:2 FollowerCameraSystem:4 PlayerSplineMovementSystem:2 PaintSystem:2 "
              "SimplePainterSystem:2 ChoiceGateSystem:2 StampPenaltySystem:2 StampSystem:2 ComparisonStampSystem:2 "
              "ComparisonGateSystem:2 PeriodicTransformationSystem:2 CutSystem:2 OperationSystem:2 BrushSystem:2 "
              "CylinderBrushSystem:2 PaintFountainSystem:2 FlagExtensionSystem:2 FlagExtensionWithPeopleSystem:2 "
              "LevelEndTargetSystem:2 FlagMeshSystem:4 CutFlagPieceSystem:2 PainterIndicatorSystem:2 "
              "JumpGoalSystem:2 SignSystem:2 CollectibleSystem:2 AimAssistSystem:2 CameraCompleteEffectSystem:2 "
              "LevelCompleteJumpSystem:2 LevelCompleteComparisonSystem:2 CollectibleUISystem:2 FlyLevelEndSystem:2 "
              "FlySystem:2 ClickableButtonEffectSystem:0 CollisionSystem:2 TriggerSystem:2 TweenSystem:0 "
              "DestroySystem:0 PrototypeSystem:0 UIEventSystem:0 GameUISystem:2 ");
}

TEST_F(LevelControllerTest, ALevelThatCouldNotBePlayedIsRefused) {
    // The first three cases build on each other: with a flag present chooseYourFlag asks for
    // flag1, and with flag1 present the FlagChoice object asks for flag2. They bring their own
    // settings, so Define does not add the default flag, which would hide the first refusal.
    const std::pair<std::string, std::string> cases[] = {
        {"settings: {flagName: France}", "has no flag"},
        {"settings: {flag: flags/mali.svg, chooseYourFlag: true}", "has no flag1"},
        {"settings: {flag: flags/mali.svg, chooseYourFlag: true, flag1: flags/mali.svg}\n"
         "objects: [{use: FlagChoice, at: 50}]",
         "has no flag2"},
        {"override: {Track: {tag: Other}}\nobjects: [{use: Road, points: [[50, 0, 0], [50, 0, 100]]}]",
         "has no startSpline"},
        {"objects: [components: [CutterSerialized: {useTransform: true}]]", "cutterTransform"},
        {"length: 2", "at least 2.5"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([scene = Define(text)] { Resources::LoadScene(scene); }, IsRefusedWith(message));
    }
}

TEST_F(LevelControllerTest, TheRefusalNamesTheSceneAndAMissingTemplate) {
    std::string base = Files::Read(Testing::ContentDir() + "/scenes/LevelBase.yaml").value();
    // Putting "# " before the first mention of the key turns the rest of that YAML line into a
    // comment, so the level lacks this one entry. If LevelBase stopped mentioning it, insert would
    // throw std::out_of_range.
    Resources::Define("levels/Incomplete.yaml", base.insert(base.find("flagPieceTemplate"), "# "));

    EXPECT_THAT([] { Resources::LoadScene("Incomplete"); },
                IsRefusedWith("the level Incomplete has no flagPieceTemplate"));
}

}  // namespace
}  // namespace BroltGame
