/*
 * Draws small scenes and reads pixels back to check what a frame shows. The fixture lights the
 * world so that a material's colour arrives on screen unchanged before a black sky, which makes
 * the expected colours simple sums. Tests mostly put up squares, call DrawnAt to step, draw and
 * read one point, and then use Shown for further points of that same frame. WideFrameTest looks at
 * the window itself, where the frame sits between two strips. Frame statistics stand in where
 * pixels cannot tell how something was drawn.
 */
#include "engine/content/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/internal/FrameTarget.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoggedLines.h"
#include "tests/support/Pixels.h"

namespace Engine {
namespace {

using namespace Colors;
using Testing::LooksLike;

/// A camera at the origin that looks along z, before a black sky.
class FrameTest : public Testing::EngineTest {
protected:
    // Runs after the constructors, so a derived fixture can set windowSize in its own. The engine
    // has to restart for the new size to count, and the scene is opened after that.
    void SetUp() override {
        options.width = RoundToInt(windowSize.x);
        options.height = RoundToInt(windowSize.y);
        Restart();
        // The ambient light is white from above and below and the sun black, so surfaces show
        // their plain colour. The sun's direction still matters, as shadows fall along it and
        // halve the colour by their tint.
        OpenSceneText(R"(objects:
  - components:
      - Camera: {hiddenLayers: [Overlay]}
      - SceneLighting:
          pipeline:
            sky: {top: "#000000", horizon: "#000000", bottom: "#000000"}
            sun: {direction: [1, 0, 1], color: "#000000"}
            ambient: {above: "#ffffff", below: "#ffffff"}
            shadows: {distance: 30, tint: "#808080"}
            fog: {start: 100, end: 200})");
    }

    static std::shared_ptr<Material> Colored(Color color) {
        auto material = std::make_shared<Material>();
        material->SetMainColor(color);
        // Without this a half transparent colour would be drawn as an opaque one.
        if (color.a < 1) material->blend = BlendMode::Alpha;
        return material;
    }

    /// A square that faces the camera.
    MeshRenderer& Square(Vector3 center, float size, std::shared_ptr<Material> material) {
        SceneObject& object = Scene::CreateObject("Square");
        // The unit quad has its corner at the origin, not its middle, so it is moved back by half
        // its size. The squares share one mesh, which lets the renderer draw them together.
        object.GetTransform().SetPosition(center - Vector3{size / 2, size / 2, 0});
        object.GetTransform().SetLocalScale(Vector3{size});
        object.AddComponent<MeshFilter>().mesh = quad;
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // Does not draw: it finds the point through the camera as it stands now and reads the last
    // frame, so the camera must not have moved since.
    static Color Shown(Vector3 world) {
        return Testing::PixelAt(*Graphics::Screenshot(), Vector2{Camera::Main()->WorldToViewportPoint(world)});
    }

    Color DrawnAt(Vector3 world) {
        StepAndDraw();
        return Shown(world);
    }

    Vector2 windowSize{180, 320};
    std::shared_ptr<Mesh> quad = std::make_shared<Mesh>(Mesh::UnitQuad());
};

/// The game area is the upright middle of the window, 203 pixels from 398 on.
class WideFrameTest : public FrameTest {
protected:
    // The height of 360 gives a width of 360 * 9 / 16 = 202.5, rounded to 203, and (1000 - 203) /
    // 2 puts the left edge at 398.
    WideFrameTest() { windowSize = {1000, 360}; }

    /// Offscreen, the window keeps what it showed last.
    static Color32 ShownInWindow(int x) {
        Color32 pixel;
        // Framebuffer 0 is the window, not the picture that a frame may be drawn into. Row 180 is
        // the middle of its 360.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(x, 180, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        pixel.a = UINT8_MAX;  // the window's buffers may have no alpha
        return pixel;
    }
};

TEST_F(FrameTest, ThingsAppearWhereTheCameraSaysAndOnlyFromTheFront) {
    const Ref<Camera> camera = Camera::Main();
    camera->GetTransform().SetPositionAndRotation({1, 2, -3}, Quaternion::Euler(10, 5, 0));
    // The camera itself supplies the place, so the square appears there only if the ways to and
    // from the viewport agree.
    const Vector3 place = camera->ViewportToWorldPoint({0.8f, 0.7f, 12});
    MeshRenderer& square = Square(place, 0.5f, Colored(Red));
    EXPECT_THAT(DrawnAt(place), LooksLike(Red));
    // A picture mirrored both ways would pass the check above. At 0.8 of the width, the place has
    // to lie on the camera's right.
    EXPECT_GT(Dot(place - camera->GetTransform().Position(), camera->GetTransform().Right()), 0);

    const Ray ray = camera->ScreenPointToRay(Vector2{camera->WorldToScreenPoint(place)});
    EXPECT_LT(Distance(ray.GetPoint(Distance(ray.origin, place)), place), 1e-3f);

    // The quad is flat, so its corners stay where they were. It vanishes because a mirroring scale
    // turns its front into its back.
    square.GetTransform().SetLocalScale({0.5f, 0.5f, -0.5f});
    EXPECT_THAT(DrawnAt(place), LooksLike(Black));
}

TEST_F(FrameTest, BlendedThingsGoFromFarToNearAndBehindOpaqueOnes) {
    Square({0, 0, 5}, 1, Colored({1, 0, 0, 0.5f}));
    Square({0, 0, 6}, 1, Colored({0, 1, 0, 0.5f}));
    Square({0, 0, 7}, 1, Colored(Blue));
    Square({0, 0, 8}, 1, Colored({1, 1, 1, 0.9f}));
    // Blue hides the white square behind it. Half green over blue gives (0, 0.5, 0.5), and half
    // red over that gives (0.5, 0.25, 0.25). The squares were made from near to far, so drawing in
    // that order would give another colour.
    EXPECT_THAT(DrawnAt({0, 0, 5}), LooksLike(Color{0.5f, 0.25f, 0.25f}));
}

TEST_F(FrameTest, ShadowsFallOnReceiversAndFogFadesIntoTheSky) {
    const auto wall = Colored(White);
    wall->receiveShadows = true;
    Square({0, 0, 14}, 6, wall);
    const auto cloth = Colored(Red);
    cloth->twoSided = true;
    // The sun shines along (1, 0, 1), so over the 2 units to the wall the shadow moves 2 to the
    // right, from x = -1 to 1.
    MeshRenderer& caster = Square({-1, 0, 12}, 1, cloth);
    // It is about 150 from the camera, as the root of 60² + 137.5² is 150.02, halfway through the
    // fog from 100 to 200. Measured by depth alone, the fog would take just 0.375 of the colour.
    Square({0, 60, 137.5f}, 5, Colored(Green));

    EXPECT_THAT(DrawnAt({1, 0, 14}), LooksLike(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(Shown({1, 2, 14}), LooksLike(White));
    EXPECT_THAT(Shown({0, 60, 137.5f}), LooksLike(Color{0, 0.5f, 0}));
    caster.castShadows = false;
    EXPECT_THAT(DrawnAt({1, 0, 14}), LooksLike(Color{0.5f, 0.5f, 0.5f}));  // shadows follow a frame behind
    EXPECT_THAT(DrawnAt({1, 0, 14}), LooksLike(White));
}

// Only a graphics chip draws with several samples a pixel, and only a software driver straight into the window, so
// this is the one place where each meets the other's way.
TEST_F(FrameTest, AFrameEndsInThePictureHoweverItIsDrawn) {
    const auto drawnRed = [](const FrameTarget& frame) {
        // Paints the window black first, so that a read outside the frame's rectangle would not
        // find red by chance.
        Graphics::DrawFrame();  // black all around
        frame.BindSamples();
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GL_FRAMEBUFFER_COMPLETE);
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        // glClear ignores the viewport but keeps to the scissor box. Taking the box from the
        // viewport confines the red to where the frame's own drawing would go.
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        // Has to come between drawing and reading, as this is what brings several samples together
        // into the picture.
        frame.Resolve();

        std::vector<Color32> pixels = frame.ReadPixels();
        for (Color32& pixel : pixels) pixel.a = UINT8_MAX;  // the window's buffers may have no alpha
        return pixels;
    };
    const auto red = testing::Each(Color32{255, 0, 0, 255});
    // One sample per pixel, then four that have to be merged, then a part of the window. That part
    // starts at (3, 5), so reading from the window's corner would find black.
    EXPECT_THAT(drawnRed(FrameTarget{4, 2, 1}), red);
    EXPECT_THAT(drawnRed(FrameTarget{4, 2, 4}), red);
    EXPECT_THAT(drawnRed(FrameTarget{Rect{{3, 5}, {4, 2}}}), red);
}

// A frame of the game area's size is drawn into the window itself, a smaller one into a picture that is then stretched
// over the game area; either way the window shows it between two strips of its own colour. A frame clears to black,
// so only what is drawn through the game area's viewport is red.
TEST_F(WideFrameTest, TheWindowShowsTheFrameBetweenTwoStrips) {
    // Large enough to fill the whole view, so the game area is red right up to its edges.
    Square({0, 0, 10}, 100, Colored(Red));
    const Color32 surround = Color32::From({0.15f, 0.2f, 0.29f});
    for (const Vector2& frame : {Vector2{203, 360}, Vector2{101, 180}}) {
        Screen::SetSize(RoundToInt(frame.x), RoundToInt(frame.y));
        StepAndDraw();
        // The game area covers columns 398 to 600, as 398 + 203 - 1 = 600. Columns 397 and 601 are
        // its direct neighbours, where an edge that is off by one would show.
        for (const int x : {0, 397, 601, 999}) EXPECT_EQ(ShownInWindow(x), surround) << frame.x << " wide, at " << x;
        for (const int x : {398, 500, 600}) {
            EXPECT_EQ(ShownInWindow(x), Color32::From(Red)) << frame.x << " wide, at " << x;
        }
    }
}

TEST_F(FrameTest, OwnMaterialsAndPropertyBlocksLeaveTheSharedMaterialAlone) {
    const auto shared = Colored(Red);
    MeshRenderer& owner = Square({0, 2, 10}, 1, shared);
    // The first call gives the renderer a copy of its own; later calls return that copy, and
    // SharedMaterial then names it as well.
    owner.OwnMaterial()->SetMainColor(Green);
    EXPECT_EQ(owner.OwnMaterial(), owner.SharedMaterial());
    MaterialPropertyBlock block;
    // The block overrides the colour for a single renderer, so the third square, with the same
    // material, has to stay red.
    block.SetColor("_Color", Blue);
    Square({0, 0, 10}, 1, shared).SetPropertyBlock(block);
    Square({0, -2, 10}, 1, shared);

    EXPECT_THAT(DrawnAt({0, 2, 10}), LooksLike(Green));
    EXPECT_THAT(Shown({0, 0, 10}), LooksLike(Blue));
    EXPECT_THAT(Shown({0, -2, 10}), LooksLike(Red));
}

TEST_F(FrameTest, RepeatedMeshesShareCallsAndUnseenOnesCostNone) {
    constexpr int Count = 40;
    const auto material = Colored(Red);
    for (int i = 0; i < Count; ++i) Square({0, static_cast<float>(i) - 20, 50}, 0.9f, material);
    // One square behind the camera and one at 50 with a draw distance of 40: both must be left out
    // of the triangle count, which is 2 for each of the other 40 squares.
    Square({0, 0, -5}, 1, material);
    Square({5, 0, 50}, 1, material).drawDistance = 40;

    EXPECT_THAT(DrawnAt({0, 19, 50}), LooksLike(Red));
    EXPECT_THAT(Shown({0, -20, 50}), LooksLike(Red));
    EXPECT_EQ(Graphics::LastFrameStatistics().triangles, 2 * Count);
    // Two calls for the whole frame can only be reached if the 40 squares share theirs.
    EXPECT_EQ(Graphics::LastFrameStatistics().drawCalls, 2);
}

TEST_F(FrameTest, AnOverlayCameraDrawsOverTheSceneAndOnlyItFollowsASwitchedPipeline) {
    Square({0, 0, 5}, 3, Colored(Red));
    // Lies behind the red square and on a layer that the main camera hides, so at first there are
    // two reasons not to see it.
    Square({0, 0, 20}, 1, Colored(White)).GetSceneObject().layer = Layers::NameToLayer("Overlay");
    EXPECT_THAT(DrawnAt({0, 0, 5}), LooksLike(Red));

    Camera::Main()->stack.push_back(
        Spawn("components: [Camera: {overlay: true, layers: [Overlay]}]").GetComponent<Camera>());
    // Under this pipeline white turns green, while red would turn black. The red square therefore
    // shows that the main camera keeps the scene's own pipeline.
    const auto showcase = std::make_shared<RenderPipelineAsset>();
    showcase->sun.color = Black;
    showcase->ambient = {Green, Green};
    Graphics::SetActivePipeline(showcase);
    EXPECT_THAT(DrawnAt({0, 0, 5}), LooksLike(Green));
    // The overlay's square covers only the middle. Above it the scene's square has to remain, and
    // beyond that the black sky, so the overlay camera must not clear what was drawn before it.
    EXPECT_THAT(Shown({0, 1, 5}), LooksLike(Red));
    EXPECT_THAT(Shown({0, 2.5f, 5}), LooksLike(Black));
}

TEST_F(FrameTest, ASkinFollowsItsBonesAndBakesThePose) {
    const auto skin = Spawn(R"(position: [0, 0, 10]
components: [SkinnedMeshRenderer: {bones: [Low, High], material: {color: "#ff0000"}}]
children: [{name: Low}, {name: High, position: [0, 1, 0]}])")
                          .GetComponent<SkinnedMeshRenderer>();
    constexpr BoneWeight High{.bones = {1}};
    // The two upper corners follow the bone High, and the two lower ones keep the default weight
    // on bone 0, Low.
    quad->SetBoneWeights(std::array{BoneWeight{}, High, High, BoneWeight{}});
    skin->mesh = quad;
    EXPECT_THAT(DrawnAt({0.5f, 2.5f, 10}), LooksLike(Black));

    // High rises from 1 to 3. The mesh counts as fitted to the bones as they stood before, so the
    // upper edge moves by the same 2, from 1 to 3, and covers 2.5.
    Named("High").GetTransform().SetLocalPosition({0, 3, 0});
    EXPECT_THAT(DrawnAt({0.5f, 2.5f, 10}), LooksLike(Red));
    Mesh baked;
    skin->BakeMesh(baked);
    // Baked corners are in the renderer's own space, so its position at z = 10 does not appear in
    // them.
    EXPECT_THAT(baked.Vertices(),
                testing::ElementsAre(Vector3{0}, Vector3{0, 3, 0}, Vector3{1, 3, 0}, Vector3{1, 0, 0}));
}

TEST_F(FrameTest, LinesAndSpritesHaveTheirSize) {
    Spawn(R"(components:
  - LineRenderer: {positions: [[-2, 2, 10], [0, 2, 10], [2, 2, 10]], width: 1, material: {color: "#00ff00"}})");
    Spawn(R"({position: [0, 0, 10], components: [SpriteRenderer: {color: "#0000ff", size: [2, 1], pivot: [0, 0.5]}]})");
    // With a width of 1 the line reaches from 1.5 to 2.5, so 2.4 is on it and 2.6 is not. The
    // sprite's pivot is the middle of its left edge, so it covers x from 0 to 2 and y from -0.5 to
    // 0.5.
    EXPECT_THAT(DrawnAt({1.8f, 2.4f, 10}), LooksLike(Green));
    EXPECT_THAT(Shown({1.8f, 2.6f, 10}), LooksLike(Black));
    EXPECT_THAT(Shown({1.8f, 0.4f, 10}), LooksLike(Blue));
    EXPECT_THAT(Shown({-0.2f, 0, 10}), LooksLike(Black));
}

TEST_F(FrameTest, SubmittedAndImmediateMeshesLastOneFrame) {
    Step();
    Graphics::DrawMesh(quad, TRS({0, 0, 10}, {}, Vector3{1}), Colored(Red));
    // Draws without another Step, so that the submitted mesh belongs to this very frame.
    application->Draw();
    // Goes straight into the finished frame. Before Draw it would be wiped when the frame is
    // cleared.
    Graphics::DrawMeshNow(*quad, TRS({0, 2, 10}, {}, Vector3{1}), *Colored(Green));
    EXPECT_THAT(Shown({0.5f, 0.5f, 10}), LooksLike(Red));
    EXPECT_THAT(Shown({0.5f, 2.5f, 10}), LooksLike(Green));
    EXPECT_THAT(DrawnAt({0.5f, 0.5f, 10}), LooksLike(Black));
}

TEST_F(FrameTest, DebugLinesShowOnlyInEditorModeAndForTheirDuration) {
    const auto isLineShown = [&] {
        StepAndDraw();
        // Searches the whole picture, since a thin line may miss a single chosen pixel. Half
        // covered pixels are darker, hence the low bound for red.
        return std::ranges::any_of(Graphics::Screenshot()->Pixels(), [](Color32 c) { return c.r > 100 && c.g == 0; });
    };
    for (const bool editor : {false, true}) {
        options.editor = editor;
        // The option is applied by a restart, which also takes the scene away, so the whole setup
        // runs again.
        SetUp();
        Debug::DrawLine({-1, 0, 10}, {1, 1, 10}, Red, 0.1f);
        EXPECT_EQ(isLineShown(), editor);
    }
    // By now the line's 0.1 seconds are over, so the next frame has to be without it although
    // editor mode is still on.
    StepSeconds(0.1f);
    EXPECT_FALSE(isLineShown());
}

TEST_F(FrameTest, ABrokenShaderIsReportedOnceAndTheFrameGoesOn) {
    Resources::Define("shaders/broken.glsl", "not a shader");
    Square({0, 2, 10}, 1, std::make_shared<Material>(Shader::Find("broken")));
    Square({0, 0, 10}, 1, Colored(Red));
    StepAndDraw();
    // This draws a second frame with the broken shader still in the scene. The single error
    // expected below shows that it is not reported again for each frame.
    EXPECT_THAT(DrawnAt({0, 0, 10}), LooksLike(Red));
    EXPECT_THAT(Testing::TakeErrors(), testing::ElementsAre(testing::HasSubstr("shaders/broken.glsl")));
}

}  // namespace
}  // namespace Engine
