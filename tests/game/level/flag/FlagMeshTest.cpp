/*
 * Checks the flag's geometry: the number of rows, the shape of the wave and the ways the trail
 * follows the carriers. The first two tests step an opened level and compare the mesh with
 * formulas written out here. The last one moves the carriers and calls the FlagTrail functions
 * without stepping the game, so each effect can be seen one call at a time.
 */
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "game/level/flag/FlagMeshSystem.h"
#include "game/level/flag/FlagTrail.h"
#include "tests/game/level/LevelTest.h"
#include "tests/support/Poses.h"

namespace BroltGame {
namespace {

using Testing::IsAt;
using FlagMeshTest = LevelTest;

TEST_F(FlagMeshTest, TheRowsAndTheTrailFollowTheLength) {
    Open("length: 10");
    // There are two rows for each unit, with halves rounded to the even number: 10.25 gives 20.5
    // and so 20, 10.75 gives 21.5 and so 22. The trail has two points more than there are rows.
    const std::tuple<float, int, int> cases[] = {{10, 20, 22},     {10.2f, 20, 22}, {10.25f, 20, 22},
                                                 {10.75f, 22, 24}, {2.5f, 5, 7},    {600, 1200, 1202}};
    for (const auto& [length, rows, trailPoints] : cases) {
        SCOPED_TRACE(length);
        Flag().length = length;
        game->Step();
        EXPECT_EQ(Flag().vertices.size(), 3u * rows);
        EXPECT_EQ(std::ssize(Flag().pointPositions), trailPoints);
        EXPECT_EQ(Flag().mesh->Uvs().back(), Vector2(1, 1));
        // The carriers wait at 24, so the free end lies one flag length behind that.
        EXPECT_NEAR(Flag().meshEndPos.currentPosition.z, 24 - length, 0.02f);
    }
}

TEST_F(FlagMeshTest, TheWaveGrowsFromAFixedFirstRowAndLiftsTheFreeEnd) {
    Open("length: 15");
    const auto vertex = [this](int x, int row) { return Flag().vertices.at(FlagMeshSystem::GetIdx(x, row, 3)); };
    const auto swing = [](float phase) {
        return 1.3f * std::sin(4 * Pi * phase - 10 * static_cast<float>(Time::Elapsed()));
    };

    EXPECT_THAT(vertex(0, 0), IsAt(Vector3(-3, 2.5f, 24)));
    EXPECT_THAT(vertex(2, 0), IsAt(Vector3(3, 2.5f, 24)));
    // Length 15 gives 30 rows with 29 gaps, so row 10 lies 10 * 15 / 29 behind the carriers. The
    // wave's phase is the row over 100 and the lift is 0.015 a row: 0.15 here and 0.435 at row 29.
    // The swing counts by half here and in full at the free end.
    EXPECT_THAT(vertex(1, 10), IsAt(Vector3(0, 2.5f + swing(0.1f) / 2 + 0.15f, 24 - 10 * 15 / 29.0f)));
    EXPECT_THAT(vertex(0, 29), IsAt(Vector3(-3, 2.5f + swing(0.29f) + 0.435f, 9)));

    // The multiplier takes away the lift together with the wave, which leaves the free end at the
    // carriers' height of 2.5.
    Player().GetComponent<WaveEffectParamComp>().waveEffectMultiplier = 0;
    game->Step();
    EXPECT_THAT(vertex(0, 29), IsAt(Vector3(-3, 2.5f, 9)));
}

TEST_F(FlagMeshTest, ASidestepTravelsDownARopeButMovesARigidFlagAtOnce) {
    Open("length: 10");
    FakeFlagComp& flag = Flag();
    flag.startTransform->Translate({1, 0, 0});

    // One call pulls in just the next point, to the spacing of 0.5. The sidestep needs a second
    // call to reach point 2, and point 3 still has not moved.
    FlagTrail::FollowAsRope(flag);
    EXPECT_NEAR(Distance(flag.pointPositions[0], flag.pointPositions[1]), 0.5f, 1e-4f);
    EXPECT_NEAR(flag.pointPositions[2].x, 0, 1e-4f);
    FlagTrail::FollowAsRope(flag);
    EXPECT_GT(flag.pointPositions[2].x, 0.1f);
    EXPECT_NEAR(flag.pointPositions[3].x, 0, 1e-4f);

    FlagTrail::FollowAsSpring(flag, 0.1f);
    EXPECT_NEAR(flag.pointPositions.back().x, 0.5f, 0.03f);

    FlagTrail::FollowRigidly(flag);
    // The 22 trail points have 21 gaps of 0.5, so the last lies 10.5 behind 24, half a unit beyond
    // the end of the flag.
    EXPECT_THAT(flag.pointPositions.back(), IsAt(Vector3(1, 2.5f, 13.5f)));
}

}  // namespace
}  // namespace BroltGame
