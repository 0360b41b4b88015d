/*
 * Applies the gates that the flag has entered to its length, then animates the shudder that
 * follows. Awake builds the resizer and works out each gate's lane, so it must run before Update.
 * Update sends each entered gate through Extend or Cut and then Spend, which starts the shudder,
 * locks the player into the gate's lane and uses up the gate. The first row of flagFilter is the
 * flag that they all change.
 */
#include "game/level/length/OperationSystem.h"

#include "ecs/DTime.h"
#include "game/level/movement/InputLockComp.h"
#include "game/shell/feedback/VibrationManager.h"

namespace BroltGame::Systems {

void OperationSystem::Awake() {
    resizer = FlagResizer(*templateReferences);

    const auto findLanes = [](auto& gates) {
        for (int i : gates) gates.Get1(i).lockX = gates.Get2(i).LaneOf(*gates.Get3(i).transform);
    };
    findLanes(*multiplicationSetupFilter);
    findLanes(*additionSetupFilter);
    findLanes(*subtractionSetupFilter);
}

void OperationSystem::Update() {
    if (flagFilter->IsEmpty()) return;

    for (int i : *multiplicationFilter) {
        const MultiplicationComp& gate = multiplicationFilter->Get1(i);
        // The flag already has its own length once, so only the rest is added: a multiplier of 3
        // on a length of 10 adds 20 and gives 30.
        Extend(flagFilter->Get1(0).length * static_cast<float>(gate.multiplier - 1));
        Spend(multiplicationFilter->GetEntity(i), gate.lockX);
    }
    for (int i : *additionFilter) {
        const AdditionComp& gate = additionFilter->Get1(i);
        // Additions and subtractions count in whole flags of the level's length, not in shares of
        // the present length.
        Extend(levelSettings->FlagLength() * static_cast<float>(gate.nFlags));
        Spend(additionFilter->GetEntity(i), gate.lockX);
    }
    for (int i : *subtractionFilter) {
        const SubtractionComp& gate = subtractionFilter->Get1(i);
        Cut(levelSettings->FlagLength() * static_cast<float>(gate.nFlags));
        Spend(subtractionFilter->GetEntity(i), gate.lockX);
    }
    Shudder();
}

void OperationSystem::Extend(float extraLength) {
    resizer.Extend(flagFilter->Get1(0), flagFilter->Get2(0), extraLength);
    VibrationManager::Instance()->PlayFlagReceived();
}

void OperationSystem::Cut(float removedLength) {
    resizer.Cut(flagFilter->Get1(0), flagFilter->Get2(0), removedLength)->Release();
}

void OperationSystem::Spend(Entity gate, float lane) {
    Entity flag = flagFilter->GetEntity(0);
    flag.AddComponent<OperationEffectComp>() = {Timer(OperationEffectDuration)};
    InputLockComp::Lock(flag, lane);
    // Without this the gate could act again on the same flag.
    gate.RemoveComponent<TriggerComp>();
}

void OperationSystem::Shudder() {
    constexpr float PeakTime = 0.2f;
    constexpr float PeakMultiplier = 1.5f;
    constexpr float PeakWaveNumber = 8;

    for (int i : *flagWithWaveEffectFilter) {
        Timer& timer = flagWithWaveEffectFilter->Get1(i).timer;
        if (timer.Update(DTime::deltaTime)) {
            flagWithWaveEffectFilter->GetEntity(i).RemoveComponent<OperationEffectComp>();
            continue;
        }
        const float t = timer.NormalizedTime();
        // Rises from 0 to 1 over the first fifth of the timer and falls back to 0 over the rest.
        // At t = 0.6 the strength is 0.5, which gives a multiplier of 1.25.
        const float strength = t < PeakTime ? t / PeakTime : 1 - (t - PeakTime) / (1 - PeakTime);
        WaveEffectParamComp& wave = flagWithWaveEffectFilter->Get2(i);
        wave.waveEffectMultiplier = Lerp(1.0f, PeakMultiplier, strength);
        wave.waveNumber = Lerp(Constants::FlagWaveNumber, PeakWaveNumber, strength);
    }
}

}  // namespace BroltGame::Systems
