/*
 * Plays out the level's result in fixed steps. Each step advances the signs' counts, and a
 * finished sign loses its SignComp and so leaves the filter. Once the filter has been filled and
 * is empty again, the number of passed signs decides between completion and failure.
 */
#include "game/level/jump/SignSystem.h"

#include <fmt/core.h>

#include "framework/extensions/ColorExtensions.h"
#include "game/level/shared/Constants.h"
#include "game/level/shared/PrototypeSystem.h"
#include "game/shell/feedback/SoundManager.h"

namespace BroltGame::Components {

void SignComp::Fields(FieldVisitor& field) {
    field.Required("contentContainer", contentContainer);
    field.Required("checkMark", checkMark);
    field.Required("crossMark", crossMark);
    field.Required("percentageText", percentageText);
    field.Required("fillSprite", fillSprite);
    field.Required("fillTransform", fillTransform);
}

}  // namespace BroltGame::Components

namespace BroltGame::Systems {

void SignSystem::FixedUpdate() {
    for (int i : *signFilter) {
        // Tells a filter that has emptied from one that has not been filled yet.
        levelCompleteStarted = true;
        if (Count(signFilter->Get1(i))) signFilter->GetEntity(i).RemoveComponent<SignComp>();
    }
    if (levelCompleteStarted && signFilter->IsEmpty() && !levelState->IsLevelOver()) RequestResult();
}

bool SignSystem::Count(SignComp& sign) {
    constexpr float BarOpacity = 0.5f;

    // Judged on the count so far, so the bar can turn from red to green on the way up.
    const bool passed = sign.currentPercentage >= Constants::MinComparisonPercentage;
    sign.contentContainer->SetActive(true);
    sign.fillSprite->color = ColorExtensions::BrxChangeAlpha(passed ? Colors::Green : Colors::Red, BarOpacity);
    sign.fillTransform->SetLocalScale({1, static_cast<float>(sign.currentPercentage) / 100, 1});

    if (sign.currentPercentage < sign.percentage) {
        // The bar above was drawn with the value before this increment. A score of 2 takes three
        // calls: two that write %1 and %2, and a last one that fills the bar to 0.02 and shows the
        // mark.
        sign.percentageText->text = fmt::format("%{0}", ++sign.currentPercentage);
        return false;
    }
    sign.checkMark->SetActive(passed);
    sign.crossMark->SetActive(!passed);
    if (passed) ++nCorrected;
    return true;
}

void SignSystem::RequestResult() {
    constexpr float Delay = 1;

    active = false;  // a second fixed step in this frame would play the sound again
    if (nCorrected > 0) {
        SoundManager::Instance()->levelComplete.Play();
        PrototypeUtils::LevelCompleted(*world, nCorrected, Delay);
    } else {
        SoundManager::Instance()->levelFailed.Play();
        PrototypeUtils::LevelFailed(*world, Delay);
    }
}

}  // namespace BroltGame::Systems
