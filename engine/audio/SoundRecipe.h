#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

class FieldVisitor;

/// One instrument of a recipe and the notes that it plays. Times are in seconds.
struct SoundVoice {
    enum class Wave { Tone, Noise };

    struct Note {
        float start;
        float frequency;
    };

    Wave wave = Wave::Tone;
    /// Of a tone: [multiple of the note's frequency, strength]. The higher ones fade sooner.
    std::vector<Vector2> overtones;
    /// Of noise: the width of its band around the note, as a fraction of the note's frequency.
    float bandwidth = 1;
    float gain = 1;

    float attack = 0.005f;
    float hold = 0;
    float decay = 0.3f;  ///< Until it is silent.
    float slide = 0;     ///< Semitones over the note's whole life.

    /// A word for each step: a note ("C4", "F#5", "Bb3"), a chord ("C4+E4"), or "." for none. "|" only guides the eye.
    std::string notes;
    float start = 0;
    float step = 0.1f;
    int repeat = 1;

    void Fields(FieldVisitor& field);

    float Duration() const { return attack + hold + decay; }
    /// Throws std::invalid_argument for a word that is no note.
    std::vector<Note> Score() const;
};

constexpr std::array<std::string_view, 2> EnumNames(SoundVoice::Wave) { return {"Tone", "Noise"}; }

/// How to synthesise a sound.
struct SoundRecipe {
    std::vector<SoundVoice> voices;
    /// The level of its loudest tenth of a second, in decibels below full scale; lower where its peaks would clip.
    float loudness = -20;
    float echoDelay = 0;
    float echoGain = 0;
    /// Makes it a seamless loop of this many seconds: what rings on past the end is heard at the start.
    float loopLength = 0;

    void Fields(FieldVisitor& field);

    /// Throws std::invalid_argument for values that give no sound, or no sane one.
    void Check() const;
    /// Seconds.
    float Length() const;
    /// Mono, at `Audio::SampleRate`.
    std::vector<float> Synthesize() const;
};

}  // namespace Engine
