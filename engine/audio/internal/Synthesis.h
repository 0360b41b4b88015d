#pragma once

#include <span>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/math/Random.h"

/// The signal processing behind `SoundRecipe`.
namespace Engine::Synthesis {

std::size_t SampleCount(float seconds);

// One note of a voice. It starts and ends in silence.
std::vector<float> Tone(const SoundVoice& voice, float frequency);
std::vector<float> Noise(const SoundVoice& voice, float frequency, Random& random);

/// What reaches past the end of `mix` goes on at its start.
void Add(std::span<const float> sound, float startSeconds, float gain, std::span<float> mix);

void SetLoudness(std::span<float> sound, float decibels);

}  // namespace Engine::Synthesis
