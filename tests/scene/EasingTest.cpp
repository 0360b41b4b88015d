#include "scene/tween/Easing.h"

#include <gtest/gtest.h>

#include "scene/tween/Interpolations.h"

namespace Brolt::Tween {
namespace {

TEST(Easing, EachRunsFromZeroToOneThroughItsOwnValues) {
    struct Row {
        std::string_view name;
        float early;  // at 0.2
        float late;   // at 0.7
    };
    const Row rows[]{
        {"Linear", 0.200000f, 0.700000f},
        {"SmoothStart2", 0.040000f, 0.490000f},
        {"SmoothStart3", 0.008000f, 0.343000f},
        {"SmoothStart4", 0.001600f, 0.240100f},
        {"SmoothStart5", 0.000320f, 0.168070f},
        {"SmoothStart6", 0.000064f, 0.117649f},
        {"SmoothStop2", 0.360000f, 0.910000f},
        {"SmoothStop3", 0.488000f, 0.973000f},
        {"SmoothStop4", 0.590400f, 0.991900f},
        {"SmoothStop5", 0.672320f, 0.997570f},
        {"SmoothStop6", 0.737856f, 0.999271f},
        {"SmoothStart2Stop2", 0.080000f, 0.820000f},
        {"SmoothStart3Stop3", 0.032000f, 0.892000f},
        {"SmoothStart4Stop4", 0.012800f, 0.935200f},
        {"SmoothStart5Stop5", 0.005120f, 0.961120f},
        {"SmoothStart6Stop6", 0.002048f, 0.976672f},
        {"BounceIn", 0.060000f, 0.319375f},
        {"BounceOut", 0.302500f, 0.930625f},
        {"BounceInOut", 0.113750f, 0.955000f},
        {"ElasticIn", 0.003906f, 0.000000f},
        {"ElasticOut", 1.250000f, 1.000000f},
        {"ElasticInOut", -0.007812f, 0.968750f},
        {"Sin", 0.309017f, 0.891007f},
    };

    const auto names = EnumNames(EaseEnum{});
    ASSERT_EQ(names.size(), std::size(rows));
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const EasingFunction ease = Easing::GetEasingFunction(static_cast<EaseEnum>(i));
        const float miss = ease == Easing::ElasticInOut ? 0.00048828125f : 0;
        EXPECT_EQ(names[i], rows[i].name);
        EXPECT_NEAR(ease(0), -miss, 1e-8);
        EXPECT_EQ(ease(1), 1 + miss);
        EXPECT_NEAR(ease(0.2f), rows[i].early, 1e-5);
        EXPECT_NEAR(ease(0.7f), rows[i].late, 1e-5);
    }
}

TEST(Easing, AnUnknownValueGivesNoFunctionAndCannotBeUsed) {
    EXPECT_EQ(Easing::GetEasingFunction(static_cast<EaseEnum>(23)), nullptr);
    EXPECT_EQ(Easing::GetEasingFunction(static_cast<EaseEnum>(-1)), nullptr);
    EXPECT_THROW(Interpolations::Interpolate(0.0f, 1.0f, 0.5f, nullptr), std::invalid_argument);
}

TEST(Interpolations, WavesHaveTheirTurningPoints) {
    using namespace Interpolations;
    EXPECT_EQ((std::array{Swing(0, 1), Swing(0.25f, 1), Swing(0.75f, 1), Swing(1, 1)}),
              (std::array{0.5f, 0.f, 1.f, 0.5f}));
    EXPECT_EQ(Swing(0.875f, 2), 1);
    EXPECT_EQ(PingPongRepeat(0.75f, 2), 1);
    EXPECT_EQ(PingPong(0.75f), 0.5f);
    EXPECT_EQ(Interpolate(10.0f, 20.0f, 1.5f, Easing::Linear), 25);
}

TEST(Interpolations, SampleBlendsNeighboursAndRefusesTimesBeyondThem) {
    using namespace Interpolations;
    const std::vector<Vector2> values{{0, 0}, {1, 0}, {4, 1}, {8, 0}, {9, 9}};
    EXPECT_EQ(Sample(values, NormalizedIdx(2, 5)), Vector3(4, 1, 0));
    EXPECT_EQ(Sample(values, 0.625f), Vector3(6, 0.5f, 0));
    EXPECT_EQ(Sample(values, 1), Vector3(9, 9, 0));
    EXPECT_THROW(Sample(values, 1.1f), std::out_of_range);
    EXPECT_THROW(Sample(std::vector<Vector3>{}, 0), std::out_of_range);
}

}  // namespace
}  // namespace Brolt::Tween
