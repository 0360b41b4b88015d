/*
 * Checks what a blade does to the flag and how a rewarded video restores it. RunToBlades brings a
 * stamped flag alongside two blades beyond its reach, and the tests then move a blade onto the
 * cloth themselves, which fixes the place and the frame of the cut. The stamped pattern shows how
 * much cloth is left and whether a restore brought back the picture along with the length.
 * TapRestore sets the outcome of the video before it taps the offer.
 */
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "game/level/cutting/CutFlagPieceSystem.h"
#include "game/level/cutting/SaveFlagRewardedSystem.h"
#include "tests/game/level/LevelTest.h"
#include "tools/playtest/Buttons.h"

namespace BroltGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CutTest : public LevelTest {
protected:
    // The stamp's picture repeats every 3 units along the flag and its corner covers half of that,
    // hence 1.5 red and 1.5 white, four times over in a flag of 12. It is read at band -1, as the
    // corner covers only the left half.
    static constexpr const char* Whole = "R1.5 W1.5 R1.5 W1.5 R1.5 W1.5 R1.5 W1.5";

    /// Runs with a stamped flag of 12 until it is beside two blades that are out of its reach.
    void RunToBlades(const std::string& track = "[[0, 0, 0], [0, 0, 300]]", const std::string& more = "") {
        Begin("track: " + track + R"(
objects:
  - {use: Stamp, at: 35, symbol: stamps/corner.svg}
  - {name: "Blade${index}", at: 100, lane: 11, repeat: 2, every: 0,
     components: [SceneObjectEntity, SplinePositionSerialized, CutterSerialized]}
)" + more);
        RunTo(110);
        LiftFinger();
    }

    /// It cuts in the next frame.
    void PutBlade(const std::string& name, float behindCarriers) {
        // The distance is measured along the flag's trail and not in a straight line, so the blade
        // also lands on the cloth where the road bends.
        PathWalker place = PathMath::GetStartWalker(Flag().pointPositions);
        PathMath::Walk(Flag().pointPositions, place, behindCarriers);
        Named(name).GetTransform().SetPosition(place.currentPosition);
    }

    void Cut(const std::string& blade, float behindCarriers) {
        PutBlade(blade, behindCarriers);
        game->Step(2);
    }

    void TapRestore(Video outcome) {
        services.video = outcome;
        Playtest::TapButton(*game, RestoreButton());
        game->Step(3);
    }

    // Asking costs a frame: the run counts as going on if the distance grew in it.
    bool IsRunning() {
        const float before = level->Distance();
        game->Step();
        return level->Distance() > before;
    }

    static Playtest::ButtonChoice RestoreButton() { return Playtest::ButtonWith<SaveFlagRewardedComp>("the dial"); }
    static bool IsOffered() { return Playtest::IsReachable(RestoreButton()); }
};

TEST_F(CutTest, WhatLiesBehindTheBladeDropsOffWhicheverWayTheRoadRuns) {
    // This road turns round beyond z = 60 and comes back, so a higher z no longer means further
    // along. A cut that went by world axes would keep the wrong part.
    const std::string turningBack = "[[0, 0, 0], [0, 0, 30], [0, 0, 60], [20, 0, 80], [40, 0, 60], [40, 0, -200]]";
    for (const std::string& track : {std::string("[[0, 0, 0], [0, 0, 300]]"), turningBack}) {
        SCOPED_TRACE(track);
        RunToBlades(track);
        Cut("Blade0", 7);
        // Four runs of 1.5 make 6, and the last unit up to the cut at 7 is red.
        EXPECT_EQ(ClothAlong(-1), "R1.5 W1.5 R1.5 W1.5 R1");

        // A copy, not a reference: the entity is gone by the time the last check looks at the
        // texture.
        const CutFlagPieceComp piece = With<CutFlagPieceComp>().at(0).GetComponent<CutFlagPieceComp>();
        const std::vector<Vector2>& uvs = piece.meshFilter->mesh->Uvs();
        // The rows are 12 / 23 apart, so row 13 lies at 6.78, before the cut, and row 14 at 7.30,
        // behind it.
        EXPECT_NEAR(uvs.front().y, 14 / 23.0f, 1e-3f);  // the first of the 24 rows that is behind 7 of 12
        EXPECT_NEAR(uvs.back().y, 1, 1e-3f);
        // The piece carries the whole picture, and its texture coordinates choose the part that it
        // shows.
        EXPECT_EQ(ClothAlong(*piece.renderTexture, 12, -1), Whole);

        game->Wait(5.1f);
        EXPECT_THAT(With<CutFlagPieceComp>(), IsEmpty());
        EXPECT_FALSE(piece.renderTexture->IsCreated());
    }
}

TEST_F(CutTest, ABladeBehindTheFreeEndStaysArmed) {
    RunToBlades();
    // The flag ends at 12, so the blade at 12.2 touches nothing. It must not be used up by that,
    // as the same blade cuts afterwards.
    Cut("Blade0", 12.2f);
    EXPECT_EQ(ClothAlong(-1), Whole);
    EXPECT_FALSE(IsOffered());

    Cut("Blade0", 1);
    EXPECT_EQ(ClothAlong(-1), "R1.5 W1");
}

TEST_F(CutTest, TheRunWaitsForTheVideoThatRestoresTheFlag) {
    RunToBlades();
    Cut("Blade0", 4);
    services.holdAdverts = true;
    TapRestore(Video::Watched);
    // The held advert stays open, and the run stands still until it is closed.
    EXPECT_FALSE(IsRunning());

    services.CloseHeldAdverts();
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(ClothAlong(-1), Whole);
    EXPECT_THAT(services.placements, ElementsAre("RuroDozIrudRewarded"));
}

TEST_F(CutTest, TheOfferOutlastsAMissingVideoButNotOneThatIsClosedEarly) {
    RunToBlades();
    Cut("Blade0", 4);
    // A video that could not be shown leaves the offer open for another try, while one closed
    // early uses it up without restoring anything.
    TapRestore(Video::Unavailable);
    EXPECT_TRUE(IsOffered());
    EXPECT_TRUE(IsRunning());

    TapRestore(Video::ClosedEarly);
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(ClothAlong(-1), "R1.5 W1.5 R1");
}

TEST_F(CutTest, TheOfferExpiresFourSecondsAfterTheFirstCut) {
    RunToBlades();
    Cut("Blade0", 8);
    game->Wait(1);
    Cut("Blade1", 4);
    // The second cut comes about a second after the first. The offer still stands 3.8 seconds
    // after the first cut and is gone at 4.1, so the second cut did not start the time anew.
    game->Wait(2.8f);
    EXPECT_TRUE(IsOffered());

    game->Wait(0.3f);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(ClothAlong(-1), "R1.5 W1.5 R1");
}

TEST_F(CutTest, ARestoreUndoesTheLastOfTwoCuts) {
    // Stepping 0 frames lets both blades cut in the same frame, and 30 keeps the cuts apart. In
    // both cases the restore leads back to 8, the length after the first cut, and not to 12.
    for (const int framesBetween : {0, 30}) {
        SCOPED_TRACE(framesBetween);
        RunToBlades();
        const std::size_t pulsesBefore = services.pulses.size();
        PutBlade("Blade0", 8);
        game->Step(framesBetween);
        Cut("Blade1", 4);
        EXPECT_EQ(ClothAlong(-1), "R1.5 W1.5 R1");
        EXPECT_EQ(services.pulses.size() - pulsesBefore, framesBetween == 0 ? 1 : 2) << "one for each frame with a cut";

        TapRestore(Video::Watched);
        EXPECT_EQ(ClothAlong(-1), "R1.5 W1.5 R1.5 W1.5 R1.5 W0.5");
    }
}

TEST_F(CutTest, AStationAtWorkPaintsARestoredFlagFromItsStart) {
    RunToBlades("[[0, 0, 0], [0, 0, 300]]", "  - {use: Spray, at: 113, lane: 2, assist: false, color: '#0000ff'}");
    Cut("Blade0", 10);
    // The spray at 113 has already worked on the first 3 units when the flag is restored. By 130
    // all 12 units have gone past it, and they must be blue without a gap at the front.
    RunTo(116);
    TapRestore(Video::Watched);
    RunTo(130);
    EXPECT_EQ(ClothAlong(2), "B12");
}

TEST_F(CutTest, AVideoThatEndsAfterItsLevelIsGoneDoesNothing) {
    RunToBlades();
    Cut("Blade0", 4);
    services.holdAdverts = true;
    TapRestore(Video::Watched);
    Open("");
    services.CloseHeldAdverts();

    // The new level still waits on its start screen. The late reward must neither set it going nor
    // put the old, stamped picture on its flag.
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(ClothAlong(-1), "W12");
}

}  // namespace
}  // namespace BroltGame
