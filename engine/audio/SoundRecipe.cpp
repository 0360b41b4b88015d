/*
 * Renders a written recipe into samples. `Score` turns a voice's text into timed frequencies,
 * `MixVoice` synthesises these and adds them to a common mix, and `Synthesize` then lays echoes
 * over it and sets the loudness. `Length` and `Check` go through `Score` as well, so a malformed
 * note throws from any of them.
 */
#include "engine/audio/SoundRecipe.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/audio/internal/Synthesis.h"
#include "engine/core/FieldVisitor.h"

namespace Engine {
namespace {

constexpr int EchoCount = 3;

float Frequency(const std::string& note) {
    constexpr std::string_view Scale = "C D EF G A B";  // a letter's place is its semitone
    constexpr int SemitoneOfA4 = 57;
    constexpr float FrequencyOfA4 = 440;

    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    // The length is tested first, so an empty note, as in "C4++E4", is refused before its letters
    // are read.
    const bool wellFormed = (note.size() == 2 || sharp || flat) && Scale.find(note.front()) != Scale.npos &&
                            note.back() >= '0' && note.back() <= '8';
    if (!wellFormed) throw std::invalid_argument("\"" + note + "\" is no note");

    // "A4" gives 4 * 12 + 9 = 57, the reference itself. "Bb3" gives 3 * 12 + 11 - 1 = 46, eleven
    // semitones lower, or about 233 Hz.
    const int semitone = (note.back() - '0') * 12 + static_cast<int>(Scale.find(note.front())) + sharp - flat;
    return FrequencyOfA4 * std::exp2(static_cast<float>(semitone - SemitoneOfA4) / 12);
}

void MixVoice(const SoundVoice& voice, Random& random, std::vector<float>& mix) {
    // The exact float works as a key because the same note always computes to the same frequency.
    // The map belongs to one voice, since another would shape the same note differently.
    std::map<float, std::vector<float>> sounds;  // a tone is the same each time that its note comes
    for (const SoundVoice::Note& note : voice.Score()) {
        std::vector<float>& sound = sounds[note.frequency];
        if (voice.wave == SoundVoice::Wave::Noise) {
            // Made anew for each note, so that repeated notes do not share one stretch of noise.
            sound = Synthesis::Noise(voice, note.frequency, random);
        } else if (sound.empty()) {
            sound = Synthesis::Tone(voice, note.frequency);
        }
        Synthesis::Add(sound, note.start, voice.gain, mix);
    }
}

}  // namespace

void SoundVoice::Fields(FieldVisitor& field) {
    field("wave", wave);
    field("overtones", overtones);
    field("bandwidth", bandwidth);
    field("gain", gain);
    field("attack", attack);
    field("hold", hold);
    field("decay", decay);
    field("slide", slide);
    field.Required("notes", notes);
    field("start", start);
    field("step", step);
    field("repeat", repeat);
}

std::vector<SoundVoice::Note> SoundVoice::Score() const {
    std::vector<Note> score;
    // Not reset between rounds, so each repeat follows on from the last. "C4 . E4" with a step of
    // 0.1 and two rounds puts C4 at 0 and 0.3, and E4 at 0.2 and 0.5.
    int steps = 0;
    for (int round = 0; round < repeat; ++round) {
        std::istringstream words(notes);
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            // A rest must pass this line to use up its step, while a bar line must not reach it.
            const float time = start + static_cast<float>(steps++) * step;
            if (word == ".") continue;

            std::istringstream chord(word);
            // All notes of a chord get the same time.
            for (std::string note; std::getline(chord, note, '+');) score.push_back({time, Frequency(note)});
        }
    }
    return score;
}

void SoundRecipe::Fields(FieldVisitor& field) {
    field.Required("voices", voices);
    field("loudness", loudness);
    field("echoDelay", echoDelay);
    field("echoGain", echoGain);
    field("loopLength", loopLength);
}

void SoundRecipe::Check() const {
    constexpr float MinLength = 0.01f;
    constexpr float MaxLength = 120;

    for (const SoundVoice& voice : voices) {
        const bool positive = voice.attack > 0 && voice.decay > 0 && voice.bandwidth > 0;
        if (!positive) throw std::invalid_argument("attack, decay and bandwidth must be above 0");
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(voice.Duration() <= MaxLength)) throw std::invalid_argument("a note lasts two minutes at most");
        // Also catches a `repeat` of 0 and notes made up of rests.
        if (voice.Score().empty()) throw std::invalid_argument("a voice plays no note");
        if (std::min({voice.hold, voice.start, voice.step, echoDelay, loopLength}) < 0) {
            throw std::invalid_argument("a time cannot be negative");
        }
    }
    if (!(Length() >= MinLength && Length() <= MaxLength)) {
        throw std::invalid_argument("a sound lasts from a hundredth of a second to two minutes");
    }
}

float SoundRecipe::Length() const {
    if (loopLength > 0) return loopLength;

    float end = 0;
    for (const SoundVoice& voice : voices) {
        // Each note is checked, because the last to start is not singled out. With the default
        // duration of 0.305, a last note at 0.5 and an echo delay of 0.2, the sound lasts 0.805 +
        // 3 * 0.2 = 1.405 seconds.
        for (const SoundVoice::Note& note : voice.Score()) end = std::max(end, note.start + voice.Duration());
    }
    return end + EchoCount * echoDelay;
}

std::vector<float> SoundRecipe::Synthesize() const {
    // Comes before the buffer is sized, which relies on a length within limits.
    Check();
    Random random;
    std::vector<float> mix(Synthesis::SampleCount(Length()));
    for (const SoundVoice& voice : voices) MixVoice(voice, random, mix);

    if (echoDelay > 0) {
        // Echoes are taken from this copy; reading from the mix itself would echo the echoes as
        // well.
        const std::vector<float> dry = mix;
        for (float echo = 1; echo <= EchoCount; ++echo) {
            // With a delay of 0.2 and a gain of 0.5, the echoes come at 0.2, 0.4 and 0.6 with
            // gains 0.5, 0.25 and 0.125.
            Synthesis::Add(dry, echo * echoDelay, std::pow(echoGain, echo), mix);
        }
    }
    // Last, because the echoes change the level.
    Synthesis::SetLoudness(mix, loudness);
    return mix;
}

}  // namespace Engine
