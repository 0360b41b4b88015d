/*
 * Records stamps as their triggers are entered and recomputes the level's penalty after each,
 * staying inactive in levels without mandatory stamps.
 */
#include "game/level/comparison/StampPenaltySystem.h"

namespace BroltGame::Systems {

void StampPenaltySystem::Awake() { active = !levelSettings->mandatoryStamps.empty(); }

void StampPenaltySystem::Update() {
    for (int i : *activatedStampFilter) {
        stamps.Add(activatedStampFilter->Get1(i).sprite);
        levelState->stampPenalty = stamps.CalculateStampPenalty(*levelSettings);
    }
}

}  // namespace BroltGame::Systems
