/*
 * Defines two templates as text, draws one of them under a camera that looks straight down, and
 * reads two pixels of the picture: red where the active child belongs, anything else where the
 * inactive one would be.
 */
#include "engine/content/Resources.h"
#include "engine/render/Graphics.h"
#include "framework/FrameworkTypes.h"
#include "framework/graphics/TemplateRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace BroltLib::Utils {
namespace {

using Testing::LooksLike;
using Testing::PixelAt;

class TemplateRendererTest : public Testing::EngineTest {
    void RegisterTypes(ContentTypes& types) override { RegisterFrameworkTypes(types); }
};

TEST_F(TemplateRendererTest, DrawsTheActivePartsWithTheRootsScaleButNotItsPose) {
    Resources::Define("templates/Tile.yaml", R"(
draw: {material: {shader: shaders/unlit.glsl, color: "#ff0000"}}
components: [PlaneQuickMesh])");
    // The root's position and quarter turn must have no effect. Its scale must: the active child's
    // offset of 1 along x becomes 2.
    Resources::Define("templates/Tiles.yaml", R"(
position: [50, 0, 0]
rotation: [0, 90, 0]
scale: 2
children: [{use: Tile, position: [1, 0, 0]}, {use: Tile, position: [-1, 0, 0], active: false}])");
    Spawn("{position: [0, 10, 0], rotation: [90, 0, 0], components: [Camera]}");
    const TemplateRenderer renderer(*Resources::LoadTemplate("Tiles"));

    Step();
    // Unit scale goes in, so the factor of 2 can come only from the template's root.
    renderer.DrawMesh({}, {}, {1, 1, 1});
    application->Draw();
    const auto picture = Graphics::Screenshot();
    EXPECT_THAT(PixelAt(*picture, {0.9f, 0.5f}), LooksLike(Colors::Red));
    EXPECT_THAT(PixelAt(*picture, {0.15f, 0.5f}), testing::Not(LooksLike(Colors::Red)));
}

}  // namespace
}  // namespace BroltLib::Utils
