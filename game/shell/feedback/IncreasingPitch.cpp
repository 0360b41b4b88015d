/*
 * Plays one sound at a pitch that climbs with each play and drops back to the bottom step when the
 * timer reports its end. Setup has to run first, because it hands the timer its duration.
 */
#include "game/shell/feedback/IncreasingPitch.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldVisitor.h"

namespace BroltGame::Sound {

void IncreasingPitch::Setup() {
    currentStep = 0;
    resetTimer = Timer(resetDuration);
}

void IncreasingPitch::Play() {
    resetTimer.Restart();
    // With five steps, step 2 gives 2 / 4, halfway between the two pitches.
    source->pitch = Lerp(minPitch, maxPitch, static_cast<float>(currentStep) / (nSteps - 1));
    ++currentStep;
    source->Play();
}

void IncreasingPitch::Update(float deltaTime) {
    if (resetTimer.Update(deltaTime)) currentStep = 0;
}

void IncreasingPitch::Fields(FieldVisitor& field) {
    field.Required("source", source);
    field("minPitch", minPitch);
    field("maxPitch", maxPitch);
    field("nSteps", nSteps);
    field("resetDuration", resetDuration);
    if (nSteps < 2) throw std::invalid_argument("a rising pitch needs at least two steps");
}

}  // namespace BroltGame::Sound
