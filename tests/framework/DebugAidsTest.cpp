/*
 * Checks the debugging aids: line shapes, text in the world, logging, a texture viewer and the
 * tuning of system fields. Shapes are judged by the number of their lines and the far corner of
 * the box around them, which TakeLines reads before it steps on to a fresh frame. Text is judged
 * by its red pixels, and log output by the captured lines.
 */
#include "ecs/SystemManager.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "framework/debug/BroltDebugHelper.h"
#include "framework/debug/BrxDebug.h"
#include "framework/debug/TuneMono.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoggedLines.h"
#include "tests/support/Poses.h"

namespace BroltLib::DebugUtils {
namespace {

using testing::ElementsAre;
using Testing::IsAt;

class DebugAidsTest : public Testing::EngineTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp.
    DebugAidsTest() { options.editor = true; }

    /// The lines drawn since the last call: their number, and the far corner of the box around them.
    std::pair<std::size_t, Vector3> TakeLines() {
        // Starting at the first line's end keeps the origin out of the box. With no lines at all,
        // at(0) throws.
        Bounds box{Debug::Lines().at(0).from, {}};
        for (const Debug::Line& line : Debug::Lines())
            box.Encapsulate(Bounds{(line.from + line.to) / 2.0f, abs(line.to - line.from)});
        const std::size_t count = Debug::Lines().size();
        // The step clears the lines, so their number is taken before it.
        Step();
        return {count, box.Max()};
    }
};

TEST_F(DebugAidsTest, ShapesHaveTheirLinesAndTheirReach) {
    using namespace BrxDebug;
    using testing::Pair;
    const Color color = Colors::Red;
    const Quaternion onItsSide = Quaternion::Euler(0, 0, 90);

    DrawCube({1, 0, 0}, {2, 4, 6}, onItsSide, color);
    // On its side the cube measures (4, 2, 6); half of that added to the centre (1, 0, 0) gives
    // (3, 1, 3).
    EXPECT_THAT(TakeLines(), Pair(12, IsAt(Vector3{3, 1, 3})));
    DrawSphere({0, 1, 0}, 2, color, 0, 8);
    EXPECT_THAT(TakeLines(), Pair(24, IsAt(Vector3{2, 3, 2})));
    DrawCapsule({}, 6, 1, onItsSide, color);
    EXPECT_THAT(TakeLines(), Pair(94, testing::Truly([](Vector3 max) { return Distance(max, {3, 1, 1}) < 0.1f; })));
    DrawArch({}, Axis::Forward, 45, 45, 2, color, 0, 2);
    EXPECT_THAT(TakeLines(), Pair(3, IsAt(Vector3{2, 0, 2})));
    DrawPathLoopedWthOffset(std::vector<Vector2>{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, color, 1);
    // Four points give four lines because the path returns to its start.
    EXPECT_THAT(TakeLines(), Pair(4, IsAt(Vector3{2, 2, 0})));
}

TEST_F(DebugAidsTest, ATextShowsForOneFrameAtItsPlaceInTheWorld) {
    Spawn("components: [Camera]");
    BroltDebugHelper::Helper();
    const auto redPixels = [this] {
        // Draws without a step, since a step would end the one frame that the text lasts.
        application->Draw();
        return std::ranges::count(Graphics::Screenshot()->Pixels(), Color32::From(Colors::Red));
    };
    Step();
    BrxDebug::DrawText("ahead", {0, 0, 5}, Colors::Red, 60);
    EXPECT_GT(redPixels(), 0);
    Step();
    BrxDebug::DrawText("behind", {0, 0, -5}, Colors::Red, 60);
    // A point behind the camera would be mirrored into view if it were merely projected. Red left
    // over from the first text would fail here too.
    EXPECT_EQ(redPixels(), 0);
}

TEST_F(DebugAidsTest, LogsListsLayersAndTimes) {
    Testing::TakeInfos();
    BrxDebug::Log("a", 1, 2.5f);
    BrxDebug::LogLayerMask(Layers::Mask({"Default", "Water"}));
    BrxDebug::StartStopWatch("nothing").StopLogMs();
    EXPECT_THAT(Testing::TakeInfos(),
                ElementsAre("a, 1, 2.5", "Default, Water, ", testing::MatchesRegex("nothing [0-9]+ ms")));
}

TEST_F(DebugAidsTest, ATextureIsCopiedThroughTheDevice) {
    Texture texture(1, 2);
    // Two different colours would give away a copy turned upside down.
    texture.SetPixels(std::vector{Color32::From(Colors::Red), Color32::From(Colors::Blue)});
    BrxDebug::DebugTexture(texture, "Shown");
    EXPECT_EQ(Named("Shown").GetComponent<RawImage>()->texture->Pixels(), texture.Pixels());
}

struct Tunable final : System, Tune::TuneAttribute {
    void TunedFields(Tune::TuneMono& tune) override { tune.Add("speed", speed); }
    float speed = 1;
};

TEST_F(DebugAidsTest, TuningReachesTheFieldsThatASystemOffers) {
    World world;
    SystemManager manager(world);
    manager.AddSystem<System>();
    Tunable& tunable = manager.AddSystem<Tunable>();

    // The plain System offers no fields and adds no entry. For the other, the tuner holds the
    // address of the field itself, so a write through it reaches the running system.
    const auto& values = Tune::TuneMono::Tune(manager).floatValues;
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].fieldInfo.value, &tunable.speed);
    EXPECT_EQ(values[0].system, &tunable);
}

}  // namespace
}  // namespace BroltLib::DebugUtils
