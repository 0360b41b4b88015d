/*
 * Checks how many particles a system gives off, how it starts again, how particles move and how
 * they are drawn. The tests build systems from scene text, let time pass and look at the living
 * particles. The last one reads pixels and counts draw calls instead.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/math/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    // The fields land inside a flow mapping behind the material, so they are written as YAML pairs
    // with commas between them. The scene owns the component that is returned.
    ParticleSystem& Make(const std::string& fields) {
        return *Spawn("components: [ParticleSystem: {material: {shader: shaders/unlit.glsl}, " + fields + "}]")
                    .GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, GivesOffWhatIsDue) {
    // After 2.25 seconds a rate of 10 has made 22 whole particles. With a lifetime of 0.52 only
    // the last 5 are alive, and a single run of 0.55 seconds stops at 5. The 12 are three bursts
    // of 4, of which a system that does not loop gives one. With emitting off, neither rate nor
    // burst counts.
    const std::pair<std::string, int> cases[] = {
        {"rate: 10, lifetime: 9", 22},
        {"rate: 10, lifetime: 0.52", 5},
        {"rate: 10, lifetime: 9, loop: false, duration: 0.55", 5},
        {"rate: 10, lifetime: 9, maxParticles: 7", 7},
        {"burst: 4, lifetime: 9", 12},
        {"burst: 4, lifetime: 9, loop: false", 4},
        {"burst: 4, rate: 10, lifetime: 9, emitting: false", 0},
    };
    for (const auto& [fields, count] : cases) {
        const ParticleSystem& system = Make(fields);
        StepSeconds(2.25f);
        EXPECT_EQ(std::ssize(system.Particles()), count) << fields;
    }
}

TEST_F(ParticleSystemTest, APooledEffectStartsAfreshWhereAndHowItIsThenSet) {
    ParticleSystem& system = Make("burst: 3, loop: false, speed: 0");
    Step(5);
    system.GetSceneObject().SetActive(false);
    // Switching the object on again drops the old particles and readies a new burst, but the burst
    // waits for the next Step. It therefore uses the position and colour set below, and there are
    // 3 particles, not 6.
    system.GetSceneObject().SetActive(true);
    system.GetTransform().SetPosition({5, 0, 0});
    system.startColor = Colors::Green;
    Step();

    ASSERT_EQ(system.Particles().size(), 3);
    EXPECT_EQ(system.Particles()[0].position, Vector3(5, 0, 0));
    EXPECT_EQ(system.Particles()[0].color, Colors::Green);
}

TEST_F(ParticleSystemTest, EmittedParticlesFlyOnTheirOwnAndLeaveTheGamesRandomsAlone) {
    // A copy of the shared generator. If its next value still equals the shared one's at the end,
    // the random lifetime was drawn from elsewhere.
    Random untouched = Random::Shared();
    ParticleSystem& system = Make("emitting: false, speed: 10, gravity: 10, lifetime: [2, 3]");
    system.GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
    system.Emit(1);
    // The particle is already out and must not follow the system here.
    system.GetTransform().SetPosition({50, 0, 0});
    StepSeconds(1);

    ASSERT_EQ(system.Particles().size(), 1);
    // Turned by 90 degrees about x, the system's up points along z. In one second the particle
    // flies 10 that way and falls 0.5 * 10 * 1 = 5; the tolerance covers the error of moving in
    // steps.
    EXPECT_LT(Distance(system.Particles()[0].position, Vector3{0, -5, 10}), 0.1f);
    EXPECT_EQ(Random::Shared().Value(), untouched.Value());
}

TEST_F(ParticleSystemTest, NeighboursAreDrawnTogetherInTheirOwnColours) {
    Spawn("{position: [0, 0, -10], components: [Camera]}");
    StepAndDraw();
    // The bare scene has draw calls of its own, so only the increase is checked.
    const int drawsBefore = Graphics::LastFrameStatistics().drawCalls;
    Make("burst: 1, speed: 0, startColor: '#ff0000'").GetTransform().SetPosition({0, -0.5f, 0});
    Make("burst: 1, speed: 0, startColor: '#0000ff'").GetTransform().SetPosition({0, 0.5f, 0});
    StepAndDraw();

    const auto frame = Graphics::Screenshot();
    // Rows count from the bottom, so the lower, red system is found below the middle.
    EXPECT_EQ(frame->GetPixel(options.width / 2, options.height / 2 - 10), Colors::Red);
    EXPECT_EQ(frame->GetPixel(options.width / 2, options.height / 2 + 10), Colors::Blue);
    // One further call for both systems means that the colour travels with the particles and does
    // not split the batch.
    EXPECT_EQ(Graphics::LastFrameStatistics().drawCalls, drawsBefore + 1);
}

}  // namespace
}  // namespace Engine
