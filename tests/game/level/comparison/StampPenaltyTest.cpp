/*
 * Checks when missing or misplaced stamps cost a quarter of the score. LevelWith writes a level
 * from a string of letters, and both tests drive over the result, one to a ComparisonGate on the
 * track and one to the signs at the end. The two endings differ for a flag without any stamp: the
 * gate lets it pass and the signs punish it.
 */
#include "tests/game/level/LevelTest.h"

namespace BroltGame {
namespace {

using testing::ElementsAre;

class StampPenaltyTest : public LevelTest {
protected:
    /// A level that asks for a tick and then a cross, and has one stamp on the road for each letter: Tick, Cross or
    /// Other. They print white on white, so only the penalty can spoil the flag.
    static std::string LevelWith(const std::string& stamps, bool anyOrder, const std::string& ending) {
        // The second Tick in the list asks for nothing more, as the stamps "TC" alone earn 100.
        std::string text =
            "settings: {flag: flags/white.svg, horizontalFlag: true, mandatoryStamps: [Tick, Cross, Tick]";
        text += anyOrder ? ", stampPenaltyIgnoreOrder: true}" : "}";
        text += R"(
length: 3
objects:
  - {use: Stamp, name: Tick, at: 5, symbol: stamps/check.svg}
  - {use: Stamp, name: Cross, at: 10, symbol: stamps/cross.svg}
  - )" + ending;
        // The position is raised before it is written, so the stamps lie at 40, 50 and 60, ahead
        // of the gate at 70. The named Tick and Cross at 5 and 10 lie behind the start of the run
        // at 24 and never print.
        int at = 30;
        for (const char stamp : stamps) {
            const std::string symbol = stamp == 'T' ? "check" : stamp == 'C' ? "cross" : "corner";
            text += "\n  - {use: Stamp, color: '#ffffff', at: " + std::to_string(at += 10) + ", symbol: stamps/" +
                    symbol + ".svg}";
        }
        return text;
    }
};

TEST_F(StampPenaltyTest, AComparisonOnTheTrackFailsAfterStampsThatFallShort) {
    // In order, other stamps may come before or between the wanted ones: "TOC" and "CTC" both
    // contain a tick followed later by a cross. "CT" holds both the wrong way round and passes
    // only in any order, and "T" lacks the cross either way.
    const std::tuple<std::string, bool, bool> cases[] = {
        {"TOC", false, true}, {"CTC", false, true}, {"CT", false, false},
        {"CT", true, true},   {"T", true, false},   {"", false, true},
    };
    for (const auto& [stamps, anyOrder, passes] : cases) {
        SCOPED_TRACE(stamps + (anyOrder ? " in any order" : " in order"));
        Begin(LevelWith(stamps, anyOrder, "{use: ComparisonGate, at: 70}"));
        RunTo(78);
        EXPECT_EQ(State().stampPenalty, passes ? 0 : 0.25f);
        EXPECT_EQ(State().comparisonPassed, passes);
    }
}

TEST_F(StampPenaltyTest, TheSignsAlsoPunishAFlagThatMetNoStampAtAll) {
    // The white prints leave the flag perfect, so 75 is 100 less the penalty of 0.25, and such a
    // level does not count as completed.
    const std::pair<std::string, int> cases[] = {{"TC", 100}, {"CT", 75}, {"", 75}};
    for (const auto& [stamps, percentage] : cases) {
        SCOPED_TRACE(stamps);
        const Playtest::LevelOutcome outcome = Play(LevelWith(stamps, false, "{use: JumpGoal, at: end}"));
        EXPECT_THAT(outcome.units, ElementsAre(percentage));
        EXPECT_EQ(outcome.completed, percentage == 100);
    }
}

}  // namespace
}  // namespace BroltGame
