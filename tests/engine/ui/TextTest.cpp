/*
 * Checks text by counting pixels of a given colour in whole screenshots, and by the size of its
 * layout. Count compares colours exactly, so blended pixels along the edges of a glyph count as
 * neither text nor background. Most tests take a first picture, change the label or its place, and
 * compare the counts.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Gui.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class TextTest : public Testing::EngineTest {
protected:
    /// White, in a box of 400 x 200 on a black screen.
    Text& ShowText(const std::string& fields) {
        Spawn(
            "{rect: stretch, components: [Canvas, Image: {color: [0, 0, 0, 1]}], children: [{name: Words, rect: {size: "
            "[400, 200]}, components: [Text: {" +
            fields + "}]}]}");
        return *Named("Words").GetComponent<Text>();
    }

    std::vector<Color32> Draw() {
        StepAndDraw();
        return Graphics::Screenshot()->Pixels();
    }

    static long Count(const std::vector<Color32>& pixels, Color color) {
        return std::ranges::count(pixels, Color32::From(color));
    }
};

TEST_F(TextTest, DrawsEachScriptWithItsOwnGlyphs) {
    Text& label = ShowText("fontSize: 120");
    // Unicode assigns no character to this private-use code point, so the list starts with the
    // picture of a missing glyph. A script without glyphs of its own would repeat a picture
    // already in the list.
    label.text = "\U000F0000";
    std::vector<std::vector<Color32>> seen{Draw()};

    for (const char* text : {"R", "ğ", "Ж", "旗", "が", "續"}) {
        label.text = text;
        const std::vector<Color32> pixels = Draw();
        EXPECT_GT(Count(pixels, Colors::White), 1000) << text;
        EXPECT_EQ(std::ranges::count(seen, pixels), 0) << text;
        seen.push_back(pixels);
    }
}

TEST_F(TextTest, StaysCrispWhenHugeAndTakesAnOutline) {
    Text& label = ShowText("text: O, fontSize: 400, shrinkToFit: false, outlineColor: [1, 0, 0, 1]");
    const std::vector<Color32> plain = Draw();
    const long face = Count(plain, Colors::White);
    // What is neither white nor black is taken for a blurred edge, of which a magnified small
    // glyph would have far more.
    const long blurred = std::ssize(plain) - face - Count(plain, Colors::Black);
    EXPECT_LT(blurred, face / 10);

    label.style.outlineWidth = 0.1f;
    const std::vector<Color32> outlined = Draw();
    // The outline must grow outwards: the white face keeps its exact count.
    EXPECT_EQ(Count(outlined, Colors::White), face);
    EXPECT_GT(Count(outlined, Colors::Red), face);
}

TEST_F(TextTest, WrapsAndShrinksIntoItsBox) {
    constexpr float Line = 48;
    Text& label = ShowText("fontSize: 40, shrinkToFit: false");

    // The texts break at a newline, at a space, between characters and inside a word. The last one
    // stays set for the checks after the loop, so its place matters.
    for (const char* text :
         {"one\ntwo", "a few words for two lines", "日本語の文章は文字の間で折り返す", "onewordlongerthanaline"}) {
        label.text = text;
        EXPECT_NEAR(label.LaidOutSize().y, 2 * Line, 0.01f) << text;
        EXPECT_LE(label.LaidOutSize().x, 400) << text;
    }

    // A word is made smaller rather than split.
    label.style.shrinkToFit = true;
    EXPECT_LT(label.LaidOutSize().y, Line);
    EXPECT_NEAR(label.LaidOutSize().x, 390, 10);
}

TEST_F(TextTest, StandsInTheWorld) {
    OpenSceneText(R"(objects:
      - components: [Camera]
      - {name: Sign, position: [0, 0, 10], components: [WorldText: {text: x2, fontSize: 3, color: [1, 0, 0, 1]}]})");
    const long near = Count(Draw(), Colors::Red);
    Named("Sign").GetTransform().SetPosition({0, 0, 20});

    EXPECT_GT(near, 5000);
    // At twice the distance each side is halved, so the area falls to a quarter.
    EXPECT_NEAR(static_cast<double>(Count(Draw(), Colors::Red)) / static_cast<double>(near), 0.25, 0.03);
}

TEST_F(TextTest, AnImmediateLabelLastsOneFrame) {
    struct Overlay final : Behaviour {
        void OnGUI() override { Gui::Label({0, 100}, "FPS: 60", {60, Colors::Red}); }
    };
    ShowText("");
    Overlay& overlay = Scene::CreateObject("Overlay").AddComponent<Overlay>();

    EXPECT_GT(Count(Draw(), Colors::Red), 500);
    // Once disabled, the behaviour no longer issues the label, and nothing of it may stay on the
    // screen.
    overlay.SetEnabled(false);
    EXPECT_EQ(Count(Draw(), Colors::Red), 0);
}

}  // namespace
}  // namespace Engine
