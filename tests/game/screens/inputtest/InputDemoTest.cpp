#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/shell/Namespaces.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoggedLines.h"
#include "tests/support/Poses.h"

namespace BroltGame {
namespace {

using Testing::IsAt;

// On the test's screen an inch is 200 pixels, and the joystick's radius 80.
constexpr Vector2 Middle{270, 480};

class InputDemoTest : public Testing::GameTest {
protected:
    void Open(const std::string& joystickType) {
        OpenSceneText("{extends: InputDemo, override: {Joystick: {JoystickMono: {joystickType: " + joystickType +
                      "}}}}");
        StepAndDraw();
    }

    void Press(Vector2 position) {
        InputQueue::PressPointer(position);
        Step();
    }

    void Move(Vector2 position) {
        InputQueue::MovePointer(position);
        Step();
    }

    void Release() {
        InputQueue::ReleasePointer();
        Step();
    }

    static Vector3 PlaceOf(const std::string& name) { return Named(name).GetTransform().Position(); }
};

TEST_F(InputDemoTest, ADynamicJoystickAppearsUnderTheFingerAndOnlyAFloatingOneIsDraggedAlong) {
    for (const auto& [type, afterComingBack] : {std::pair{"Dynamic", -1.0f}, {"DynamicAndFloating", 0.5f}}) {
        SCOPED_TRACE(type);
        Open(type);
        EXPECT_FALSE(Named("Ring").ActiveSelf());

        Press(Middle);
        Move(Middle + Vector2{0, 40});
        EXPECT_TRUE(Named("Ring").ActiveSelf());
        EXPECT_THAT(PlaceOf("Indicator"), IsAt(Vector3{0, 0, 0.5f}));

        Move(Middle + Vector2{-240, 0});
        EXPECT_THAT(PlaceOf("Indicator"), IsAt(Axis::Left));
        EXPECT_THAT(PlaceOf("Player"), IsAt(Axis::Up));
        EXPECT_THAT(Named("Player").GetTransform().Forward(), IsAt(Axis::Left));
        Move(Middle + Vector2{-120, 0});
        EXPECT_THAT(PlaceOf("Indicator"), IsAt(Vector3{afterComingBack, 0, 0}));

        Release();
        EXPECT_FALSE(Named("Ring").ActiveSelf());
        EXPECT_THAT(PlaceOf("Indicator"), IsAt(Vector3{}));
        EXPECT_THAT(PlaceOf("Player"), IsAt(Vector3{}));
    }
}

TEST_F(InputDemoTest, AStaticJoystickStartsOnlyInsideItsRing) {
    constexpr Vector2 RingCenter{270, 220};
    Open("Static");

    Press(Middle);
    EXPECT_THAT(PlaceOf("Player"), IsAt(Vector3{}));
    Release();
    Press(RingCenter + Vector2{20, 0});
    EXPECT_THAT(PlaceOf("Indicator"), IsAt(Vector3{0.25f, 0, 0}));
}

TEST_F(InputDemoTest, TheTextNamesTheLatestSwipeAndTheMarkerFollowsEverySlide) {
    OpenScene("InputDemo");
    const std::string& text = Named("SwipeText").GetComponent<Text>()->text;

    for (const auto& [drag, name] : {std::pair{Vector2{30, 30}, "No Swipe"},
                                     {{-60, 20}, "Left"},
                                     {{10, 40}, "Up"},
                                     {{100, 0}, "Right"},
                                     {{-20, -90}, "Down"}}) {
        Drag(Middle, Middle + drag);
        EXPECT_EQ(text, name);
    }
    EXPECT_THAT(PlaceOf("Slider"), IsAt(Vector3{0.3f, 0, 4}));

    Press(Middle);
    Move(Middle + Vector2{0, 40});
    Move(Middle + Vector2{200, 40});
    EXPECT_EQ(text, "Up") << "one touch makes one swipe";
}

TEST_F(InputDemoTest, SpaceAsksForTheCrossPromotion) {
    OpenScene("InputDemo");
    InputQueue::PressKey(Key::Space);
    Step(3);
    EXPECT_THAT(Testing::TakeInfos(), testing::Contains("SHOW").Times(1));
}

}  // namespace
}  // namespace BroltGame
