/*
 * Samples a demo scene every half second and compares its moving props with a table of positions
 * and angles.
 */
#include "game/shell/Namespaces.h"
#include "tests/support/GameTest.h"
#include "tests/support/Poses.h"

namespace BroltGame {
namespace {

using PeriodicMovementTest = Testing::GameTest;
using Testing::IsAt;
using Testing::IsTurned;

TEST_F(PeriodicMovementTest, PropsGoOutAndComeBackOnceAPeriodUnlessTheyHaveABody) {
    // The option is set before the restart, so that the restarted program begins with it.
    options.editor = true;
    Restart();
    OpenScene("PeriodicMovementDemo");
    StepAndDraw();

    // Each half second: the slider's x and the swing's degrees.
    for (const auto& [x, degrees] : {std::pair{4.0f, 0.0f}, {1, 20}, {-2, 80}, {1, 20}, {4, 0}, {1, 20}}) {
        SCOPED_TRACE(x);
        EXPECT_THAT(Named("Slider").GetTransform().Position(), IsAt(Vector3{x, 5, 0}));
        // The swing is multiplied from the left, so it turns about the outer z axis and not the
        // one already turned by 30 degrees.
        EXPECT_THAT(Named("Swinger").GetTransform().Rotation(),
                    IsTurned(Quaternion::Euler(0, 0, degrees) * Quaternion::Euler(0, 30, 0)));
        EXPECT_THAT(Named("Crate").GetTransform().Position(), IsAt(Vector3{0, -5, 0}));
        StepSeconds(0.5f);
    }
}

}  // namespace
}  // namespace BroltGame
