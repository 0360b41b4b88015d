/*
 * Writes a preference file, restarts the game and checks that the creative switches take effect
 * only while the creative mode is on.
 */
#include "engine/core/Files.h"
#include "game/shell/creative/CreativeHelper.h"
#include "tests/support/GameTest.h"

namespace TheGame::Creative::CreativeHelper {
namespace {

using CreativeHelperTest = Testing::GameTest;

TEST_F(CreativeHelperTest, TheSwitchesOfThePreferenceFileCountOnlyInTheMode) {
    for (const bool mode : {false, true}) {
        // Both rounds switch everything on and differ only in CreativeMode. With it, the 2 reads
        // as ForceVertical and the 1 as Static; without it, both settings stay Free.
        Engine::Files::Replace(Engine::Files::DataPath("preferences.txt"),
                               "CreativeFlagOrientation=2\nCreativeFlagPhysicsType=1\nCreativeFreePaintMode=1\n"
                               "CreativeTurnOffAimAssist=1\nCreativeMode=" +
                                   std::to_string(int{mode}));
        // The file is replaced first, so the restarted game reads the new values.
        Restart();
        EXPECT_EQ(FlagOrientation(), mode ? FlagOrientationType::ForceVertical : FlagOrientationType::Free);
        EXPECT_EQ(FlagPhysicsType(), mode ? FlagPhysicsTypes::Static : FlagPhysicsTypes::Free);
        EXPECT_EQ(FreePaintMode(), mode);
        EXPECT_EQ(TurnOffAimAssist(), mode);
    }
}

}  // namespace
}  // namespace TheGame::Creative::CreativeHelper
