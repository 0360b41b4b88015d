#include <gmock/gmock.h>

#include "engine/ui/UI.h"
#include "services/ServiceTypes.h"
#include "services/Services.h"
#include "tests/support/EngineTest.h"

namespace Services {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class StandInPublisherTest : public Testing::EngineTest {
protected:
    void RegisterTypes(ContentTypes& types) override { RegisterServiceTypes(types); }

    void RequestVideo(Ref<Object> owner) {
        GetPublisher().ShowRewardedVideo("Test", owner, [this](bool watched) { answers.push_back(watched); });
    }

    bool Covers(Vector2 point) {
        Tap(point);
        return UI::IsPointerOverUI();
    }

    Lifetime lifetime;
    std::vector<bool> answers;
};

TEST_F(StandInPublisherTest, AVideoSwallowsTouchesAndIsWatchedAfterThreeSeconds) {
    RequestVideo(lifetime);
    EXPECT_TRUE(Covers({5, 900}));
    OpenSceneText("objects: []");
    StepSeconds(2.8f);
    EXPECT_THAT(answers, IsEmpty());

    StepSeconds(1);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(Covers({5, 900}));
}

TEST_F(StandInPublisherTest, AVideoThatIsClosedEarlyIsNotWatched) {
    RequestVideo(lifetime);
    TapOn("CloseCard");
    StepSeconds(4);

    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(StandInPublisherTest, ARequestDuringAnotherAdvertIsAnsweredLater) {
    int closed = 0;
    GetPublisher().ShowInterstitial(lifetime, [&] { ++closed; });
    EXPECT_FALSE(GetPublisher().IsRewardedVideoAvailable());
    RequestVideo(lifetime);
    EXPECT_THAT(answers, IsEmpty());

    StepSeconds(1.1f);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(GetPublisher().IsRewardedVideoAvailable());
}

TEST_F(StandInPublisherTest, AnOwnerThatIsGoneGetsNoAnswer) {
    {
        Lifetime brief;
        RequestVideo(brief);
    }
    StepSeconds(4);

    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(StandInPublisherTest, TheBannerOutlastsScenesUntilItIsHidden) {
    GetPublisher().ShowBanner();
    GetPublisher().ShowBanner();
    OpenSceneText("objects: []");
    EXPECT_TRUE(Covers({270, 60}));
    EXPECT_FALSE(Covers({270, 70}));

    GetPublisher().HideBanner();
    EXPECT_FALSE(Covers({270, 60}));
}

}  // namespace
}  // namespace Services
