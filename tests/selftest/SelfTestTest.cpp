#include <gmock/gmock.h>

#include "ecs/selftest/CustomResetTest.h"
#include "ecs/selftest/TestController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoggedLines.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class SelfTest : public Testing::EngineTest {
    void RegisterTypes(Engine::ContentTypes& types) override { RegisterSelfTestTypes(types); }
};

class FaultyTest final : public Brolt::Ecs::Tests::Test {
    bool Run() override {
        Assert(false, "broken");
        Assert(true, "sound");
        return Passed();
    }
};

auto Completed(const std::string& name) { return MatchesRegex(name + " completed in [0-9]+ ms"); }

TEST_F(SelfTest, ItsSceneLogsOneLineForEachTest) {
    Testing::TakeInfos();
    OpenScene("EcsSelfTest");
    EXPECT_THAT(Testing::TakeInfos(), ElementsAre(Completed("EntityOperationsTest"), Completed("FilterValueTest"),
                                                  Completed("FilterEventsTest"), Completed("BitMaskTest")));
}

TEST_F(SelfTest, TheTestThatTheRunnerLeavesOutPassesToo) { EXPECT_TRUE(Brolt::Ecs::Tests::CustomResetTest().Run()); }

TEST_F(SelfTest, AFalseAssertionFailsItsTest) {
    TestController::RunTest("FaultyTest", FaultyTest());
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre("broken", MatchesRegex("FaultyTest failed in [0-9]+ ms")));
}

}  // namespace
