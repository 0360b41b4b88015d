/*
 * Measures what the audio engine really plays by taking samples from its loopback output and
 * reducing them to loudness, frequency and largest jump. MakeTone starts the audio before it
 * spawns a source, and Settled lets a change reach the sound before measuring it. One test runs
 * without a device, and the last two look at recipes and at the sounds synthesized from the game's
 * own files.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoggedLines.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Mean power on a logarithmic scale. The tiny starting energy keeps log10 away from zero in full
// silence. Halving the amplitude quarters the power, which takes off about 6 dB. The span must not
// be empty, as its size is the divisor.
float Decibels(std::span<const float> sound) {
    double energy = 1e-20;
    for (const float sample : sound) energy += sample * sample;
    return static_cast<float>(10 * std::log10(energy / static_cast<double>(sound.size())));
}

// Counts the passages from below zero upwards and divides by the duration. A quarter of a second
// at 440 Hz holds 110 of them, so one more or less shifts the result by 4 Hz, just within the
// tolerance of 5 used below. The span must not be empty.
float Frequency(std::span<const float> sound) {
    float rises = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) rises += sound[i - 1] < 0 && sound[i] >= 0;
    return rises * Audio::SampleRate / static_cast<float>(sound.size());
}

// A click is a sudden jump between neighbouring samples, which this finds. With fewer than two
// samples it gives 0.
float LargestStep(std::span<const float> sound) {
    float largest = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) largest = std::max(largest, std::abs(sound[i] - sound[i - 1]));
    return largest;
}

class AudioTest : public Testing::EngineTest {
protected:
    /// Hides the machine's devices; the loopback needs none.
    AudioTest() { setenv("ALSOFT_DRIVERS", "none-at-all", /*overwrite=*/1); }

    /// Two seconds of 440 Hz.
    AudioSource& MakeTone(Audio::Output output = Audio::Output::Loopback) {
        Audio::Start(output);
        return *Spawn("components: [AudioSource: {clip: {voices: [{notes: A4, hold: 1.9, decay: 0.095}]}}]")
                    .GetComponent<AudioSource>();
    }

    /// What is heard once the last change has taken effect.
    std::vector<float> Settled() {
        Step();
        // Dropped, since it may still carry sound from before the change.
        Audio::Listen(0.05f);
        return Audio::Listen(0.25f);
    }
};

TEST_F(AudioTest, PitchAndVolumeAreHeard) {
    AudioSource& source = MakeTone();
    EXPECT_LT(Decibels(Settled()), -90);

    source.Play();
    const std::vector<float> plain = Settled();
    EXPECT_NEAR(Frequency(plain), 440, 5);
    EXPECT_NEAR(Decibels(plain), -20, 0.5f);

    source.pitch = 1.5f;
    source.volume = 0.5f;
    const std::vector<float> changed = Settled();
    // Pitch 1.5 turns 440 Hz into 660, and half the volume turns -20 dB into -26.
    EXPECT_NEAR(Frequency(changed), 660, 5);
    EXPECT_NEAR(Decibels(changed), -26, 0.5f);
}

TEST_F(AudioTest, PlayingAgainAndStoppingDoNotClick) {
    AudioSource& source = MakeTone();
    std::vector<float> heard;
    // 0.1006 seconds hold 44.26 waves, a quarter wave past zero, where a hard cut would jump the
    // furthest.
    const auto listen = [&] { std::ranges::copy(Audio::Listen(0.1006f), std::back_inserter(heard)); };  // to a crest

    source.Play();
    listen();
    const float ofOneTone = LargestStep(heard);
    source.Play();
    listen();
    source.Stop();
    listen();
    // Two tones overlapping can double the step of one, so 2.5 leaves room for a blend but not for
    // a cut from a crest to silence.
    EXPECT_LT(LargestStep(heard), 2.5f * ofOneTone);
    EXPECT_LT(Decibels(Settled()), -90);
}

TEST_F(AudioTest, ALoopGoesOnUntilItsSourceIsDisabled) {
    AudioSource& source = MakeTone();
    source.loop = true;
    source.Play();
    // Samples and game time are moved on separately, both past the tone's two seconds.
    Audio::Listen(2.5f);
    StepSeconds(2.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Decibels(Settled()), -21);

    source.SetEnabled(false);
    // Playing a disabled source has no effect, so the silence below lasts.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Decibels(Settled()), -90);
}

TEST_F(AudioTest, WithoutADeviceTheGameWarnsOnceAndKeepsTime) {
    AudioSource& source = MakeTone(Audio::Output::Device);
    source.pitch = 2;
    source.Play();

    // At pitch 2 the two seconds are over after one, so the source still plays at 0.9 and has
    // ended at 1.1, with no device keeping the time.
    StepSeconds(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(Testing::TakeWarnings(), testing::ElementsAre(HasSubstr("silent")));
}

TEST_F(AudioTest, ABadRecipeIsRefused) {
    for (const auto& [voice, message] : {std::pair{"{notes: H4}", "\"H4\" is no note"},
                                         {"{notes: . .}", "plays no note"},
                                         {"{notes: C4, attack: 0}", "above 0"},
                                         {"{notes: C4, start: -1}", "negative"},
                                         {"{notes: C4 C4, step: 500}", "two minutes"}}) {
        const std::string yaml = std::string("components: [AudioSource: {clip: {voices: [") + voice + "]}}]";
        EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

TEST_F(AudioTest, TheGamesSoundsAreLevelAndClean) {
    constexpr std::size_t Window = Audio::SampleRate / 10;
    for (const std::string name :
         {"diamond", "flag-collect", "paint", "stamp", "cut", "confetti", "level-complete", "level-failed", "music"}) {
        SCOPED_TRACE(name);
        const SoundRecipe& recipe = Resources::Load<AudioClip>("sounds/" + name + ".yaml")->recipe;
        const std::vector<float> sound = recipe.Synthesize();
        const std::span all(sound);

        float loudest = -100;
        // A window of a tenth of a second slides on by an eighth of itself. A sound no longer than
        // one window is not measured, stays at -100 and fails.
        for (std::size_t i = 0; i + Window < sound.size(); i += Window / 8) {
            loudest = std::max(loudest, Decibels(all.subspan(i, Window)));
        }
        EXPECT_NEAR(loudest, name == "music" ? -28 : -20, 3.5f);
        EXPECT_LT(std::max(std::ranges::max(sound), -std::ranges::min(sound)), 0.75f);

        if (recipe.loopLength > 0) {
            // Where the loop starts over, the last sample meets the first. That jump may be no
            // larger than those found in the last hundredth of a second.
            EXPECT_LE(std::abs(sound.front() - sound.back()), LargestStep(all.last(Window / 10)));
        } else {
            // A sound that plays once has to begin and end near zero, or it would click.
            EXPECT_LT(std::max(std::abs(sound.front()), std::abs(sound.back())), 1e-4f);
        }
    }
}

}  // namespace
}  // namespace Engine
