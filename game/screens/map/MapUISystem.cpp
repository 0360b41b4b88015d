/*
 * Counts up the discovered share and brings in the continue button. Awake writes the starting
 * texts and hides the buttons, and Update advances the count, waits until no character is moving,
 * and then lets a click load the next level.
 */
#include "game/screens/map/MapUISystem.h"

#include <algorithm>

#include "ecs/DTime.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/map/CountryComp.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/tween/TweenExtensions.h"

namespace BroltGame::Map {

void MapUISystem::Awake() {
    constexpr float CountDuration = 0.25f;

    if (context->nextCountry.IsNull()) {  // the next level is already on its way
        active = false;
        return;
    }
    // Fetched before the loops, because PercentageText builds on it.
    discoveredTranslation = LocalizationManager::GetText("DISCOVERED");

    for (int i : *continueButtonFilter) {
        EntityExtensions::GetSceneObject(continueButtonFilter->GetEntity(i)).SetActive(false);
        continueButtonFilter->Get2(i).text->text = ContinueText();
    }

    // Converted to float first, as whole numbers would divide to 0 for levels below the total.
    const auto level = static_cast<float>(CustomSceneManager::currentLevel);
    const auto numberOfLevels = static_cast<float>(mapMono->NumberOfLevels());
    for (int i : *percentageTextFilter) {
        PercentageUIComp& count = percentageTextFilter->Get1(i);
        count.percentageBefore = level / numberOfLevels;
        // Levels count from 0, so level 4 of 20 runs from 4 / 20 = 0.2 to 5 / 20 = 0.25, shown as
        // 20 to 25.
        count.percentage = (level + 1) / numberOfLevels;
        count.timer = Timer(CountDuration);
        percentageTextFilter->Get2(i).text->text = PercentageText(count.percentageBefore);
    }
}

void MapUISystem::Update() {
    CountUp();
    // The character's arrival is seen only by the absence of a movement component.
    if (characterMovementFilter->IsEmpty()) ShowContinueButtons();
    if (!continueButtonClickedFilter->IsEmpty()) CustomSceneManager::LoadNextLevel();
}

std::string MapUISystem::ContinueText() const {
    // Checked first, so that the next country is not read on the last level.
    if (context->lastLevel) return LocalizationManager::GetText("CONTINUE");

    const std::string& country = context->nextCountry.GetComponent<CountryComp>().name;
    return LocalizationManager::GetText("PLAY") + " " + LocalizationManager::GetText(country);
}

std::string MapUISystem::PercentageText(float share) const {
    // Rounded, then held within 0 to 100: a share of 0.333 gives 33, and 1.05 gives 100.
    return discoveredTranslation + " %" + std::to_string(std::clamp(RoundToInt(share * 100), 0, 100));
}

void MapUISystem::CountUp() {
    for (int i : *percentageTextFilter) {
        PercentageUIComp& count = percentageTextFilter->Get1(i);
        count.timer.Update(DTime::deltaTime);
        const float share = Lerp(count.percentageBefore, count.percentage, count.timer.NormalizedTime());
        percentageTextFilter->Get2(i).text->text = PercentageText(share);
        // Comes after the text is written, so the final share has been shown before the entity is
        // unbound.
        if (count.timer.Done()) SceneObjectEntityExtensions::Unbind(percentageTextFilter->GetEntity(i));
    }
}

void MapUISystem::ShowContinueButtons() {
    constexpr float GrowDuration = 0.15f;

    for (int i : *continueButtonFilter) {
        const Entity button = continueButtonFilter->GetEntity(i);
        SceneObject& object = EntityExtensions::GetSceneObject(button);
        // An active button has already been brought in; without this check the growth would
        // restart on each frame.
        if (object.ActiveSelf()) continue;

        // Shrunk before it is activated, so that it does not flash at full size.
        object.GetTransform().SetLocalScale(Vector3(0));
        object.SetActive(true);
        TweenExtensions::Tween(button).ScaleTo(GrowDuration, Vector3(1), Easing::SmoothStop2).Start();
    }
}

}  // namespace BroltGame::Map
