/*
 * Compares the animation and layer constants with what the engine itself reports. A character rig
 * plays states through the constants, and ids and layers are looked up by name.
 */
#include <gmock/gmock.h>

#include "engine/scene/Layers.h"
#include "game/shell/constants/AnimationControllers.h"
#include "game/shell/constants/PhysicsLayers.h"
#include "tests/support/GameTest.h"

namespace AnimationConstants {
namespace {

using ConstantsTest = Testing::GameTest;

TEST_F(ConstantsTest, EachStateIsAskedForOnItsOwnLayer) {
    namespace Runner = characterFemale02AnimController;
    Animator& animator = *Spawn("use: CharacterRig").GetComponent<Animator>();
    Runner::Running.Play(animator);
    // Both states can play together because they live on different layers.
    Runner::Idle_L.Play(animator);
    Step();

    EXPECT_TRUE(Runner::Running.IsPlaying(animator));
    EXPECT_TRUE(Runner::Idle_L.IsPlaying(animator));
    EXPECT_FALSE(Runner::Idle_R.IsPlaying(animator));
    EXPECT_FALSE(Runner::Jump_L.IsPlaying(animator));

    // Jump_L shares its layer with Running and replaces it there, while Idle_L on the other layer
    // keeps playing.
    Runner::Jump_L.Play(animator);
    Step();
    EXPECT_FALSE(Runner::Running.IsPlaying(animator));
    EXPECT_TRUE(Runner::Idle_L.IsPlaying(animator));
}

TEST_F(ConstantsTest, IdsAndLayersAreTheEnginesOwn) {
    // State ids are hashes of the state names, so renaming a state in the controller breaks its
    // constant.
    EXPECT_EQ(RunningState, Animator::StringToHash("Running"));
    EXPECT_NE(RunningState, Jump_LState);
    EXPECT_EQ(Engine::Layers::LayerToName(PhysicsLayers::OverlayLayer()), "Overlay");
    EXPECT_EQ(Engine::Layers::LayerToName(PhysicsLayers::IgnoreRaycastLayer()), "Ignore Raycast");
}

}  // namespace
}  // namespace AnimationConstants
