/*
 * Checks what canvases and images put on the screen, mostly by drawing a frame and sampling single
 * pixels. Scenes are written as YAML text, then changed through named objects between samples.
 * Sample points run from (0, 0) at the bottom left to (1, 1) at the top right. The grid and
 * camera-shape tests read rectangles and converted points instead, after a step has laid them out.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace Engine {
namespace {

using Testing::LooksLike;

class CanvasTest : public Testing::EngineTest {
protected:
    /// Draws a frame, and gives the pixel at a point from (0, 0) to (1, 1).
    Color Drawn(Vector2 point) {
        // Stepping first lets changes made just before the call reach the sampled picture.
        StepAndDraw();
        return Testing::PixelAt(*Graphics::Screenshot(), point);
    }

    /// On a black screen of 540 x 960 units.
    void Show(const std::string& objects) {
        Spawn("{rect: stretch, components: [Canvas, Image: {color: [0, 0, 0, 1]}], children: [" + objects + "]}");
    }

    static RectTransform& RectOf(const std::string& name) { return *Named(name).GetTransform().AsRect(); }
};

TEST_F(CanvasTest, OverlayCanvasesCoverCameraCanvasesAndGoBySortingOrder) {
    OpenSceneText(R"(objects:
      - {position: [0, 3, 600], rotation: [20, 40, 0], components: [Camera]}
      - {use: ScreenCanvas, name: Red, order: 2, components: [Image: {color: [1, 0, 0, 1]}]}
      - {use: ScreenCanvas, name: Green, order: 1, components: [Image: {color: [0, 1, 0, 1]}]}
      - {use: ScreenCanvas, mode: camera, order: 9, components: [Image: {color: [0, 0, 1, 1]}]})");

    // Hiding the covering canvas uncovers the next: red (order 2), green (order 1), then the
    // camera canvas, which stays below both in spite of its order 9.
    EXPECT_THAT(Drawn({0.5f, 0.5f}), LooksLike(Colors::Red));
    Named("Red").SetActive(false);
    EXPECT_THAT(Drawn({0.5f, 0.5f}), LooksLike(Colors::Green));
    Named("Green").SetActive(false);
    // Opposite corners show that the canvas fills the view of a camera that is moved and turned.
    EXPECT_THAT(Drawn({0.01f, 0.01f}), LooksLike(Colors::Blue));
    EXPECT_THAT(Drawn({0.99f, 0.99f}), LooksLike(Colors::Blue));
}

TEST_F(CanvasTest, ACameraCanvasCoversTheSceneWhateverItsSortingOrder) {
    OpenSceneText(R"(objects:
      - components: [Camera]
      - {use: ScreenCanvas, mode: camera, components: [Image: {color: [0, 0, 1, 1]}]}
      - {position: [0, 0, 10], components: [WorldText: {text: I, fontSize: 20, sortingOrder: 5}]})");

    EXPECT_THAT(Drawn({0.5f, 0.5f}), LooksLike(Colors::Blue));
}

TEST_F(CanvasTest, AnInnerCanvasSortsItsPartApart) {
    Show(R"({rect: stretch, components: [Image: {color: [1, 0, 0, 1]}]},
            {name: Inner, rect: stretch, components: [Canvas: {sortingOrder: -1}, Image: {color: [0, 1, 0, 1]}]})");

    // At -1 the inner canvas falls behind its red sibling; at 0 the later object covers the
    // earlier one again.
    EXPECT_THAT(Drawn({0.5f, 0.5f}), LooksLike(Colors::Red));
    Named("Inner").GetComponent<Canvas>()->sortingOrder = 0;
    EXPECT_THAT(Drawn({0.5f, 0.5f}), LooksLike(Colors::Green));
}

TEST_F(CanvasTest, AWorldCanvasStandsInTheScene) {
    OpenSceneText(R"(objects:
      - components: [Camera]
      - {rect: {size: 2, position: [2, 0]}, name: Sign, components: [Canvas: {renderMode: world}, Image: {color: [1, 0, 0, 1]}]})");
    Named("Sign").GetTransform().SetPosition({2, 0, 10});

    EXPECT_THAT(Drawn(Camera::Main()->WorldToViewportPoint({2, 0, 10})), LooksLike(Colors::Red));
    // The sign is 2 wide around x = 2, so it spans 1 to 3 and must miss the middle of the view.
    EXPECT_THAT(Drawn({0.5f, 0.5f}), testing::Not(LooksLike(Colors::Red)));
}

TEST_F(CanvasTest, AFilledImageShowsItsShare) {
    // A radial fill runs clockwise from the top. At 0.8 it ends at 288 degrees: on a screen of 540
    // x 960, (0.1, 0.55) lies at about 283 and shows, while (0.1, 0.75) lies at about 318 and is
    // hidden.
    const struct {
        FillMethod method;
        float amount;
        Vector2 shown;
        Vector2 hidden;
    } cases[] = {
        {FillMethod::Horizontal, 0.3f, {0.28f, 0.5f}, {0.32f, 0.5f}},
        {FillMethod::Vertical, 0.6f, {0.5f, 0.58f}, {0.5f, 0.62f}},
        {FillMethod::Radial, 0.25f, {0.98f, 0.98f}, {0.9f, 0.48f}},
        {FillMethod::Radial, 0.8f, {0.1f, 0.55f}, {0.1f, 0.75f}},
    };
    Show("{name: Bar, rect: stretch, components: [Image: {sprite: sprites/ui/rounded.svg, borderScale: 0.1}]}");
    Image& bar = *Named("Bar").GetComponent<Image>();

    for (const auto& test : cases) {
        bar.fillMethod = test.method;
        bar.fillAmount = test.amount;
        // The cases share one image, and a radial case drops its sprite for good, so the radial
        // ones must stay last.
        bar.sprite = test.method == FillMethod::Radial ? nullptr : bar.sprite;
        EXPECT_THAT(Drawn(test.shown), LooksLike(Colors::White)) << test.amount;
        EXPECT_THAT(Drawn(test.hidden), LooksLike(Colors::Black)) << test.amount;
    }
}

TEST_F(CanvasTest, ASlicedImageKeepsItsCorners) {
    Show("{use: Box, color: [1, 1, 1, 1], radius: 48}");

    // With a radius of 48 the arc's centre is at (48, 48). The point (8, 8) is about 57 away from
    // it and so outside, (20, 20) about 40 away and inside.
    EXPECT_THAT(Drawn(Vector2{8, 8} / Screen::Size()), LooksLike(Colors::Black));
    EXPECT_THAT(Drawn(Vector2{20, 20} / Screen::Size()), LooksLike(Colors::White));
}

TEST_F(CanvasTest, AMaskClipsWhatIsBelowIt) {
    Show(
        "{rect: {size: 100}, components: [RectMask], children: [{rect: {size: 400}, rotation: [0, 0, 30], components: "
        "[Image]}]}");

    // The mask reaches 50 units from the middle, to 0.5 + 50 / 540 = 0.593. Without it the turned
    // child would cover both points.
    EXPECT_THAT(Drawn({0.58f, 0.5f}), LooksLike(Colors::White));
    EXPECT_THAT(Drawn({0.6f, 0.5f}), LooksLike(Colors::Black));
}

TEST_F(CanvasTest, CellsShareDrawsWithoutChangingWhatCoversWhat) {
    Show(R"({rect: stretch, components: [GridLayout: {cellSize: 100, spacing: 10}], children: [
                {use: Box, repeat: 20, children: [{use: Label, text: A}]}]},
            {use: Box, color: [1, 0, 0, 1], radius: 1, rect: {anchor: stretch-top, size: [0, 100]}})");

    EXPECT_THAT(Drawn({0.194f, 0.94f}), LooksLike(Colors::Red));
    // Twenty boxes and twenty labels have to share draws, while the bar listed after them still
    // covers them. The count is that of the frame Drawn has just made.
    EXPECT_LE(Graphics::LastFrameStatistics().drawCalls, 5);
}

TEST_F(CanvasTest, AGridPlacesItsActiveChildrenInCentredRows) {
    Show(R"({rect: {size: [350, 400]}, components: [GridLayout: {cellSize: [100, 50], spacing: 10}], children: [
                {rect: stretch, active: false}, {name: "Cell${index}", rect: stretch, repeat: 4}]})");
    Step();

    // Three cells of 100 with gaps of 10 take 320 of the 350, so the first centre is at -160 + 50
    // = -110, and the first row at 200 - 25 = 175. The inactive child takes no cell, and Cell3
    // starts the next row, 60 lower.
    EXPECT_EQ(RectOf("Cell0").LocalPosition(), Vector3(-110, 175, 0));
    EXPECT_EQ(RectOf("Cell2").LocalPosition(), Vector3(110, 175, 0));
    EXPECT_EQ(RectOf("Cell3").LocalPosition(), Vector3(-110, 115, 0));
    EXPECT_EQ(RectOf("Cell3").GetRect().size, Vector2(100, 50));
}

TEST_F(CanvasTest, ACameraCanvasFollowsTheCameraAndTheScreensShape) {
    OpenSceneText(R"(objects:
      - {name: Eye, components: [Camera]}
      - use: ScreenCanvas
        mode: camera
        children: [{name: Corner, rect: {anchor: top-right, position: [-100, -200]}, scale: 2}])");
    const struct {
        Vector2 screen;
        Vector2 canvas;
    } shapes[] = {{{540, 960}, {1080, 1920}}, {{540, 1200}, {1080, 2400}}, {{720, 960}, {1440, 1920}}};

    for (const auto& [screen, canvas] : shapes) {
        Screen::SetSize(RoundToInt(screen.x), RoundToInt(screen.y));
        // The camera gets a new pose for each shape, so a canvas left at the previous one would
        // fail.
        Named("Eye").GetTransform().SetPositionAndRotation({5, 9, screen.y / 10}, Quaternion::Euler(20, screen.x, 0));
        Step();

        // In all three shapes one pixel is two canvas units, so the offset of (100, 200) units is
        // (50, 100) pixels.
        const Vector2 corner = screen - Vector2{50, 100};
        EXPECT_EQ(RectOf("ScreenCanvas").GetRect().size, canvas);
        EXPECT_LT(Distance(Vector2(Camera::Main()->WorldToScreenPoint(RectOf("Corner").Position())), corner), 0.1f);
        EXPECT_EQ(UI::LocalPointToScreenPoint(RectOf("Corner"), {}), corner);
        // Ten pixels are 20 canvas units, which the object's own scale of 2 turns back into 10
        // local ones.
        EXPECT_EQ(UI::ScreenPointToLocalPoint(RectOf("Corner"), corner - Vector2{10, 20}), Vector2(-10, -20));
    }
}

}  // namespace
}  // namespace Engine
