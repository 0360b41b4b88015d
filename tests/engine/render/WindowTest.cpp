#include "engine/render/Window.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Case {
    Vector2 window;
    Rect gameArea;
    Vector2 picture;
};

// Pointer events count from the window's top left, the picture from its bottom left.
TEST(WindowTest, ThePointerLandsOnThePictureOfAnyWindow) {
    const Case cases[] = {
        {{180, 320}, {{0, 0}, {180, 320}}, {180, 320}},
        {{1000, 360}, {{398, 0}, {203, 360}}, {203, 360}},  // a wide window shows the upright game in the middle
        {{64, 8192}, {{0, 0}, {64, 8192}}, {32, 4096}},     // taller than a frame is worth: drawn smaller
        {{1, 1}, {{0, 0}, {1, 1}}, {1, 1}},
    };
    for (const Case& one : cases) {
        const Window window("Test", RoundToInt(one.window.x), RoundToInt(one.window.y), true);
        ASSERT_EQ(window.Size(), one.window);
        EXPECT_EQ(window.GameArea(), one.gameArea);
        EXPECT_EQ(window.PictureSize(), one.picture);

        const Vector2 areaTopLeft{one.gameArea.position.x, 0};
        const Vector2 areaBottomRight{one.gameArea.Max().x, one.window.y};
        EXPECT_EQ(window.ToScreenPoint(areaTopLeft), Vector2(0, one.picture.y));
        EXPECT_EQ(window.ToScreenPoint(areaBottomRight), Vector2(one.picture.x, 0));
    }
}

}  // namespace
}  // namespace Engine
