#pragma once

#include "engine/core/Ref.h"
#include "framework/Timer.h"
#include "game/shell/Namespaces.h"

namespace Engine {
class AudioSource;
}  // namespace Engine

namespace BroltGame::Sound {

/// A pickup's sound, which rises a step with each quick repeat.
struct IncreasingPitch {
    Ref<AudioSource> source;
    float minPitch = 1;
    float maxPitch = 1;
    int nSteps = 2;
    /// After this many seconds of silence it starts from the bottom again.
    float resetDuration = 0;

    int currentStep = 0;
    Timer resetTimer;

    void Setup();
    void Play();
    void Update(float deltaTime);

    void Fields(FieldVisitor& field);
};

}  // namespace BroltGame::Sound
