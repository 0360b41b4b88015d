/*
 * Scores the finished flag once and shows the result as signs. Until a jump end event appears,
 * updates do no more than record stamps, if the level has mandatory ones. Then the system turns
 * itself off, measures the units, takes the stamp penalty from each and creates one sign per unit.
 */
#include "game/level/comparison/LevelCompleteComparisonSystem.h"

#include "game/level/jump/SignSystem.h"
#include "game/level/shared/PrototypeSystem.h"
#include "scene/binding/SceneObjectEntity.h"

namespace BroltGame::LevelEndComparisonSystem {

void LevelCompleteComparisonSystem::Update() {
    constexpr float FailureDelay = 0.5f;

    // Stamps are recorded before the check for the jump's end, so one touched in that same update
    // still counts.
    if (ComputeStampPenalty()) {
        for (int i : *activatedStampFilter) stamps.Add(activatedStampFilter->Get1(i).sprite);
    }
    if (jumpEndFilter->IsEmpty()) return;
    active = false;

    // Takes the unrounded scores, since Percentage must subtract the penalty before it rounds up.
    const std::vector<float> similarities = flagComparer->Similarities(
        FlagComparer::ComparisonData::Of(flagFilter->Get1(0), flagFilter->Get2(0), *levelSettings));
    // There are no units when the flag is barely longer than 0, so the level fails and no sign
    // goes up.
    if (similarities.empty()) return PrototypeUtils::LevelFailed(*world, FailureDelay);

    const float penalty = stamps.CalculateStampPenalty(*levelSettings);
    for (int unit = 0; std::cmp_less(unit, similarities.size()); ++unit) {
        PutUpSign(unit, Percentage(similarities[unit], penalty));
    }
}

int LevelCompleteComparisonSystem::Percentage(float similarity, float penalty) {
    constexpr float LowestScore = 0.1f;
    // The floor applies after the penalty: 0.3 less 0.25 is raised to 0.1 and shows 10, while 0.95
    // less 0.25 shows 70.
    return RoundToInt(FlagComparer::RoundUp(std::max(similarity - penalty, LowestScore)) * 100);
}

void LevelCompleteComparisonSystem::PutUpSign(int unit, int percentage) {
    constexpr float InFrontOfCloth = 0.1f;

    const FakeFlagComp& flag = flagFilter->Get1(0);
    // The middle of the unit: with units of 1, unit 2 has its sign at a height of 2.5.
    const float height = levelSettings->FlagLength() * (static_cast<float>(unit) + 0.5f);
    const Vector3 position =
        flag.pointPositions.at(0) + flag.startTransform->Forward() * InFrontOfCloth + Axis::Up * height;
    const Quaternion facingBack = Quaternion::Euler(0, 180, 0) * flag.startTransform->Rotation();

    const SceneObject& signTemplate = levelSettings->horizontalFlag ? *templateReferences->horizontalSignTemplate
                                                                    : *templateReferences->verticalSignTemplate;
    SceneObjectEntity::CreateEntity(*world, signTemplate, position, facingBack).GetComponent<SignComp>().percentage =
        percentage;
}

}  // namespace BroltGame::LevelEndComparisonSystem
