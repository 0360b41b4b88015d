/*
 * Plays a popup's opening and closing in fixed frames of a quarter second and checks position,
 * scale and background at chosen frames. Open spawns the popup from a template text into which
 * each test puts its own fields. The tests then step through the animation, close the popup by
 * button or by Remove, and watch the reference become empty once it is gone.
 */
#include "game/screens/widgets/AnimatedCanvas.h"

#include "ecs/DTime.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "tests/support/GameTest.h"

namespace BroltLib::UI {
namespace {

class AnimatedCanvasTest : public Testing::GameTest {
protected:
    /// Each animation takes four frames.
    Ref<AnimatedCanvas> Open(const std::string& fields) {
        DTime::deltaTime = 0.25f;
        // The merge key supplies both durations as defaults, so a test can set them again through
        // fields and its own value wins.
        return Spawn(R"({use: ScreenCanvas,
            components: [AnimatedCanvas: {<<: {animationInDuration: 1, animationOutDuration: 1}, container: Content, closeButtons: [Close],
                                          backgroundImageForFading: Backdrop, backgroundImageFadeColor: [0, 0, 0, 0.5], )" +
                     fields + R"(}],
            children: [{use: Backdrop}, {name: Content, rect: {position: [0, 40]}}, {use: IconButton, name: Close}]})")
            .GetComponent<AnimatedCanvas>();
    }

    static float Darkness() { return Named("Backdrop").GetComponent<Image>()->color.a; }
};

TEST_F(AnimatedCanvasTest, SlidesInFromItsSideWhileTheBackgroundFadesEvenly) {
    // The start replaces one coordinate and keeps the other: from the left x is -1080 and y stays
    // 40, from the bottom y is -1920 itself, not an offset from 40.
    const struct {
        const char* type;
        Vector2 start;
    } cases[] = {{"SlideFromLeft", {-1080, 40}},
                 {"SlideFromRight", {1080, 40}},
                 {"SlideFromBottom", {0, -1920}},
                 {"SlideFromTop", {0, 1920}}};

    for (const auto& [type, start] : cases) {
        OpenSceneText("objects: []");
        const Ref<AnimatedCanvas> popup = Open(std::string("animationType: ") + type);
        Step(2);
        // Two of four frames are half the time. The slide is eased and has covered 0.25 of its
        // way, from x -1080 to -810 for SlideFromLeft, while the fade is linear and has reached
        // half of its 0.5.
        EXPECT_EQ(popup->container->AnchoredPosition(), Lerp(start, {0, 40}, 0.25f)) << type;
        EXPECT_EQ(Darkness(), 0.25f);

        Step(4);
        EXPECT_EQ(popup->container->AnchoredPosition(), Vector2(0, 40));
        EXPECT_EQ(Darkness(), 0.5f);
    }
}

TEST_F(AnimatedCanvasTest, ClosesOnceHoweverOftenItIsAsked) {
    const Ref<AnimatedCanvas> popup = Open("");
    Step(6);
    EXPECT_EQ(AnimatedCanvas::ActivePopupNumber(), 1);

    TapOn("Close");
    // The popup is already closing, so this call must neither restart the animation nor run its
    // callback.
    popup->Remove([] { ADD_FAILURE() << "a second Remove is ignored"; });
    Step(3);
    EXPECT_EQ(popup->container->LocalScale(), Vector3(0));
    EXPECT_EQ(Darkness(), 0);

    // The end values are reached one frame before the popup is destroyed, so the checks above can
    // still read its container.
    Step();
    EXPECT_FALSE(popup);
    EXPECT_EQ(AnimatedCanvas::ActivePopupNumber(), 0);
}

TEST_F(AnimatedCanvasTest, ADurationOfZeroLandsOnTheEndValues) {
    // With no duration there is no fraction of time to compute, yet one frame must reach the same
    // end values as a full animation.
    const Ref<AnimatedCanvas> popup =
        Open("animationType: SlideFromTop, animationInDuration: 0, animationOutDuration: 0");
    Step();
    EXPECT_EQ(popup->container->AnchoredPosition(), Vector2(0, 40));
    EXPECT_EQ(Darkness(), 0.5f);

    int completions = 0;
    popup->Remove([&] { ++completions; });
    Step();
    EXPECT_FALSE(popup);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace BroltLib::UI
