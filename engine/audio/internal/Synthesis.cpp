/*
 * Renders voices into buffers of float samples, then mixes and levels such buffers. Tone sums sine
 * partials and Noise filters random samples. Both go through AddNote, which applies the pitch
 * slide and the loudness curve block by block and calls `tune` before the first `next` of each
 * block. Add and SetLoudness work on finished buffers.
 */
#include "engine/audio/internal/Synthesis.h"

#include <complex>

#include "engine/audio/Audio.h"

namespace Engine::Synthesis {
namespace {

constexpr float SampleTime = 1.0f / Audio::SampleRate;
/// Frequencies near half the sample rate would fold back as false notes.
constexpr float MaxFrequency = 0.4f * Audio::SampleRate;
/// Pitch and level are worked out once for this many samples, which keeps synthesis fast.
constexpr std::size_t BlockSize = 32;

float TimeOf(std::size_t sample) { return static_cast<float>(sample) * SampleTime; }

// The decay multiplies an exponential by a curve that ends at exactly 0, since the exponential
// alone would stop short of silence. With `fadeSpeed` 1, halfway through the decay gives exp(-2) *
// 0.75, about 0.1. An attack of 0 skips the first branch, so nothing is divided by it.
float Level(const SoundVoice& voice, float time, float fadeSpeed) {
    constexpr float Steepness = 4;
    if (time < voice.attack) return 0.5f - 0.5f * std::cos(Pi * time / voice.attack);

    const float faded = Clamp01((time - voice.attack - voice.hold) / voice.decay);
    return std::exp(-Steepness * fadeSpeed * faded) * (1 - faded * faded);
}

/// Adds a note to `sound`. `tune` takes the frequency before each block, and `next` gives the samples.
void AddNote(const SoundVoice& voice, float frequency, float fadeSpeed, std::span<float> sound, auto tune, auto next) {
    for (std::size_t from = 0; from < sound.size(); from += BlockSize) {
        const std::size_t to = std::min(from + BlockSize, sound.size());
        // `slide` counts semitones over the whole note: with 12, the pitch at half time is 2^0.5,
        // about 1.41, times the start.
        tune(frequency * std::exp2(voice.slide / 12 * TimeOf(from) / voice.Duration()));

        float level = Level(voice, TimeOf(from), fadeSpeed);
        const float change = (Level(voice, TimeOf(to), fadeSpeed) - level) / static_cast<float>(to - from);
        for (std::size_t i = from; i < to; ++i, level += change) sound[i] += level * next();
    }
}

void AddPartial(const SoundVoice& voice, float frequency, float multiple, float strength, std::span<float> sound) {
    // A point that circles the origin traces a sine.
    std::complex<double> point = strength;
    std::complex<double> turn;
    const auto tune = [&](float hertz) {
        // A `turn` of 0 moves `point` to the origin, where it stays, so a partial that reaches the
        // limit is silent for the rest of the note.
        turn = hertz < MaxFrequency ? std::polar(1.0, double{2 * Pi * hertz * SampleTime}) : 0;
    };
    const auto next = [&] { return static_cast<float>((point *= turn).imag()); };
    AddNote(voice, frequency * multiple, std::max(multiple, 1.0f), sound, tune, next);
}

/// A state-variable filter, which stays stable while its frequency moves.
class BandPass {
public:
    void Tune(float frequency, float bandwidth) {
        // The tangent has a pole at half the sample rate. The cap keeps `warp` at about 3.1 or
        // less.
        warp = std::tan(Pi * std::min(frequency, MaxFrequency) * SampleTime);
        scale = 1 / (1 + warp * (warp + bandwidth));
    }

    float Filter(float input) {
        const float band = scale * (bandState + warp * (input - lowState));
        bandState = 2 * band - bandState;
        lowState += 2 * warp * band;
        return band;
    }

private:
    float warp = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(RoundToInt(seconds * Audio::SampleRate)); }

std::vector<float> Tone(const SoundVoice& voice, float frequency) {
    std::vector<float> sound(SampleCount(voice.Duration()));
    AddPartial(voice, frequency, 1, 1, sound);
    for (const Vector2& overtone : voice.overtones) AddPartial(voice, frequency, overtone.x, overtone.y, sound);
    return sound;
}

// The noise power that passes both filters grows with frequency / bandwidth^3, so `strength` is
// the root of the inverse. It is set once, from the frequency before any slide.
std::vector<float> Noise(const SoundVoice& voice, float frequency, Random& random) {
    // Two filters in a row leave little hiss beside the band. The strength makes up for what they take.
    const float strength = std::sqrt(std::pow(voice.bandwidth, 3.0f) / (frequency * SampleTime));
    BandPass first;
    BandPass second;
    const auto tune = [&](float hertz) {
        first.Tune(hertz, voice.bandwidth);
        second.Tune(hertz, voice.bandwidth);
    };
    const auto next = [&] { return second.Filter(first.Filter(random.Range(-strength, strength))); };

    std::vector<float> sound(SampleCount(voice.Duration()));
    AddNote(voice, frequency, 1, sound, tune, next);
    return sound;
}

// `mix` must not be empty, because the start is taken modulo its size. In a mix of 10 samples, a
// sound of 9 that starts at sample 12 fills 2 to 9 and then 0.
void Add(std::span<const float> sound, float startSeconds, float gain, std::span<float> mix) {
    std::size_t at = SampleCount(startSeconds) % mix.size();
    for (const float sample : sound) {
        mix[at] += gain * sample;
        if (++at == mix.size()) at = 0;
    }
}

// Loudness is the root mean square of the loudest tenth of a second, kept as a running sum. The
// peak limit wins over the target: at -20 decibels the target is 0.1, so a level of 0.05 asks for
// a gain of 2, but a peak of 0.6 allows only 1.5.
void SetLoudness(std::span<float> sound, float decibels) {
    constexpr std::size_t Window = Audio::SampleRate / 10;
    constexpr float MaxPeak = 0.9f;

    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i];
        if (i >= Window) energy -= sound[i - Window] * sound[i - Window];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(sound[i]));
    }
    // Silence has no level to scale and would divide by zero below.
    if (mostEnergy == 0) return;

    const auto level = static_cast<float>(std::sqrt(mostEnergy / Window));
    const float gain = std::min(std::pow(10.0f, decibels / 20) / level, MaxPeak / peak);
    for (float& sample : sound) sample *= gain;
}

}  // namespace Engine::Synthesis
