/*
 * Steps timers by hand with fixed amounts of time, so that the result of each call can be foretold
 * without a clock.
 */
#include <gtest/gtest.h>
#include <vector>

#include "framework/Timer.h"

namespace BroltLib::Utils {
namespace {

TEST(TimerTest, ReportsCompletionOneCallAfterItFills) {
    Timer timer(0.5f);
    // The third call would reach 0.6 and is held at 0.5, yet it still returns false: Update tells
    // whether the timer was full before the call.
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(timer.Update(0.2f));
    EXPECT_TRUE(timer.Done());
    EXPECT_EQ(timer.ToString(), "0.5/0.5");
    EXPECT_TRUE(timer.Update(0.2f));
    EXPECT_TRUE(timer.Update(0.2f));
}

TEST(TimerTest, OneOfNoDurationIsCompleteAtOnce) {
    Timer timer;
    EXPECT_TRUE(timer.Update(1));
    EXPECT_EQ(timer.TimePassed(), 0);
    EXPECT_EQ(timer.NormalizedTime(), 1);
}

TEST(TimerTest, TheFirstCompletionIsReportedOnceAfterEachRestart) {
    Timer timer(1);
    for (int round = 0; round < 2; ++round) {
        std::vector<bool> firsts;
        for (int call = 0; call < 3; ++call) {
            // Starts as true, so that Update has to write the false as well.
            bool isFirst = true;
            timer.Update(5, isFirst);
            firsts.push_back(isFirst);
        }
        EXPECT_EQ(firsts, (std::vector{false, true, false}));
        timer.Restart();
    }
}

TEST(TimerTest, ALoopCarriesItsSurplusOver) {
    Timer timer(1);
    std::vector<bool> laps;
    // A call takes off one lap at most: 2.5 returns true and leaves 1.5, the next step of 0
    // returns true and leaves 0.5, and the last returns false.
    for (const float step : {0.75f, 0.75f, 0.25f, 0.25f, 2.5f, 0.0f, 0.0f}) laps.push_back(timer.UpdateLooped(step));
    EXPECT_EQ(laps, (std::vector{false, true, false, true, true, true, false}));
}

TEST(TimerTest, PingPongPeaksInTheMiddle) {
    Timer timer(4);
    for (const float expected : {0.0f, 0.5f, 1.0f, 0.5f, 0.0f}) {
        EXPECT_EQ(timer.NormalizedTimePingPong(), expected);
        timer.Update(1);
    }
}

}  // namespace
}  // namespace BroltLib::Utils
