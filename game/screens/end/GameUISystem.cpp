/*
 * Drives the end popups frame by frame: clicks arrive as components matched by filters, and timers
 * decide when buttons appear and when the level is left. Awake decides once whether a character
 * offer is due. The resulting flag is shared: the progress bar reads it to open the offer, and the
 * diamond payout reads it to decide whether to leave the level by itself. Paths that finish the
 * level end in LevelCompletedLoadNextLevel, either at once, after a video or after a delay.
 */
#include "game/screens/end/GameUISystem.h"

#include <fmt/core.h>

#include <cstdint>

#include "ecs/DTime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/level/collectibles/CollectibleSystem.h"
#include "game/screens/offer/LevelCharacterPopupController.h"
#include "game/screens/widgets/RewardedVideo.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/player/PlayerData.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/tween/Interpolations.h"

namespace BroltGame::UI {
namespace {

bool AllRareCharactersUnlocked() {
    const CharacterManager& characters = *CharacterManager::Instance();
    return characters.LockedAmong(characters.rareCharacters).empty();
}

}  // namespace

int GameUISystem::MultiplierAt(float position) {
    constexpr float OuterZone = 0.54f;
    constexpr float MiddleZone = 0.15f;

    // The sign is dropped, so both halves of the bar pay alike, and a position exactly on a border
    // gets the higher multiplier. At -0.6 the result is 2, at 0.54 it is 3, and at 0.15 it is 5.
    if (std::abs(position) > OuterZone) return 2;
    return std::abs(position) > MiddleZone ? 3 : 5;
}

void GameUISystem::Awake() {
    for (int i : *levelNoFilter)
        levelNoFilter->Get2(i).text->text = fmt::format("#{}", CustomSceneManager::currentLevel);

    // The level being played is not in the count yet, so one is added. With 3 levels completed, 4
    // % 5 is 4 and the offer is due; it is due again at 8 and 13.
    const std::int64_t withThisLevel = std::int64_t{PlayerData::NumberOfCompletedLevels()} + 1;
    allCharactersUnlocked = AllRareCharactersUnlocked();
    showCharacterPopup =
        !allCharactersUnlocked && withThisLevel % CharacterPopupPerLevelNumber == CharacterPopupPerLevelNumber - 1;
}

void GameUISystem::Update() {
    if (!restartButtonClickedFilter->IsEmpty()) CustomSceneManager::RestartLevel();
    if (!continueButtonClickedFilter->IsEmpty()) LevelCompletedLoadNextLevel();
    UpdateSkip();
    // Runs before the clicks are handled, so that a click takes the multiplier that was worked out
    // in this same frame.
    for (int i : *rewardedGemFilter) UpdateMultiplier(rewardedGemFilter->Get1(i));
    for (int i : *rewardedGemClickedFilter) OfferMultiplier(rewardedGemClickedFilter->GetEntity(i));
    LabelContinueButtons();
    for (int i : *levelCharacterBarFilter) UpdateCharacterBar(levelCharacterBarFilter->GetEntity(i));
}

// Static and without parameters, so it can be handed over as a plain callback that does not depend
// on this system still existing.
void GameUISystem::LevelCompletedLoadNextLevel() {
    CustomSceneManager::LevelComplete();
    CustomSceneManager::LoadMapScene();
}

void GameUISystem::UpdateSkip() {
    for (int i : *skipRewardedFilter) {
        SkipRewardedComp& skip = skipRewardedFilter->Get1(i);
        // Set on every frame from the timer's result, so activating the button elsewhere does not
        // last while the delay runs.
        skip.myRestartButton->SetActive(skip.timer.Update(DTime::deltaTime));
    }

    if (!skipRewardedClickedFilter->IsEmpty()) OfferRewardedVideo("SkipLevel", lifetime, LevelCompletedLoadNextLevel);
}

void GameUISystem::UpdateMultiplier(RewardedGemComp& widget) {
    // True only until the timer's first advance at the end of this method, so the clean-up belongs
    // to the widget's first frame. It must stay ahead of that advance.
    if (widget.continueButtonTimer.TimePassed() == 0) {
        for (int i : *collectibleUIFilter) {
            if (!collectibleUIFilter->Get1(i).inLevelComplete) collectibleUIFilter->GetEntity(i).Destroy();
        }
    }

    // The arrow is anchored at the centre, so half the container's width maps its offset to -1 to
    // 1. In a container 400 wide, an arrow at x = -120 gives -120 / 200 = -0.6, which is x2.
    widget.multiplier = MultiplierAt(widget.arrow->AnchoredPosition().x / (widget.arrowContainer->SizeDelta().x / 2));
    widget.multiplierText->text = fmt::format("x{}", widget.multiplier);
    widget.numberOfDiamondsText->text = std::to_string(widget.multiplier * levelState->collectedDiamonds);
    widget.continueSceneObject->SetActive(widget.continueButtonTimer.Update(DTime::deltaTime));
}

void GameUISystem::OfferMultiplier(Entity button) {
    const RewardedGemComp& widget = button.GetComponent<RewardedGemComp>();
    // The multiplier is copied at the click, because UpdateMultiplier goes on rewriting the
    // widget's own value before the payment comes.
    const auto pay = [this, button, multiplier = widget.multiplier] { PayMultiplier(button, multiplier); };
    // When the offer returns false, the arrow keeps swinging.
    if (OfferRewardedVideo("LevelCompleteGemMultiplier", lifetime, pay)) widget.animator->SetEnabled(false);
}

void GameUISystem::PayMultiplier(Entity button, int multiplier) {
    constexpr Vector3 BurstViewportPoint{0.5f, 0.5f, 0.75f};
    constexpr float LeaveDelay = 1.5f;

    // The burst carries the whole multiplied amount: 7 collected diamonds at x3 make 21.
    CollectibleSystem::Burst(*world, *templateReferences->collectibleTemplate,
                             Camera::Main()->ViewportToWorldPoint(BurstViewportPoint),
                             levelState->collectedDiamonds * multiplier);
    // While a character offer is pending, no departure is scheduled here, as it would cut the
    // offer short.
    if (!showCharacterPopup) CallLater(LeaveDelay, LevelCompletedLoadNextLevel);
    // The entity drops its button part but keeps RewardedGemComp, so UpdateMultiplier still runs
    // for it.
    button.RemoveComponent<ButtonComp>();
}

void GameUISystem::LabelContinueButtons() {
    for (int i : *continueGemNumberFilter) {
        continueGemNumberFilter->Get2(i).text->text = std::to_string(levelState->collectedDiamonds);
        // Without its TextComp the button no longer matches the filter, so each label is written
        // once, with the count at that moment.
        continueGemNumberFilter->GetEntity(i).RemoveComponent<TextComp>();
    }
}

void GameUISystem::UpdateCharacterBar(Entity entity) {
    if (allCharactersUnlocked) return entity.Destroy();

    LevelCharacterBarComp& progress = entity.GetComponent<LevelCharacterBarComp>();
    progress.timer.Update(DTime::deltaTime);
    const auto fullSteps = static_cast<float>(PlayerData::NumberOfCompletedLevels() % CharacterPopupPerLevelNumber);
    // With 7 completed levels, 7 % 5 leaves 2 full steps, so the bar runs from 2 / 5 = 0.4 to 3 /
    // 5 = 0.6. The clamp keeps it from passing the step.
    progress.bar->fillAmount = (fullSteps + Clamp01(progress.timer.NormalizedTime())) / CharacterPopupPerLevelNumber;
    if (!progress.timer.Done()) return;

    if (showCharacterPopup) {
        // Called again on each frame until the announcement is over; the component has to stay
        // until then, since it holds the timers.
        if (!AnnounceOffer(entity)) return;
        OpenOffer();
    }
    // Takes the entity out of the filter, so the offer cannot be opened a second time.
    entity.RemoveComponent<LevelCharacterBarComp>();
}

/// Pulses the full bar, then shows its text for a moment. True when that is over.
bool GameUISystem::AnnounceOffer(Entity entity) {
    constexpr float RestScale = 0.75f;
    constexpr float PulseScale = 0.8f;

    LevelCharacterBarComp& progress = entity.GetComponent<LevelCharacterBarComp>();
    if (progress.effectTimer1.TimePassed() == 0) {
        progress.effectColor1 = progress.bar->color;
        progress.effectColor2 = Colors::White;
    }
    progress.effectTimer1.Update(DTime::deltaTime);
    const float pulse = Easing::SmoothStart2Stop2(Interpolations::PingPong(progress.effectTimer1.NormalizedTime()));
    // The scale moves between the two constants with the pulse: 0.75 at 0, 0.775 at 0.5 and 0.8 at
    // 1.
    EntityExtensions::GetTransform(entity).SetLocalScale(Vector3(Lerp(RestScale, PulseScale, pulse)));
    if (!progress.effectTimer1.Done()) return false;

    progress.levelCompleteText->GetSceneObject().SetActive(true);
    // The second timer advances only once the first is done, so the two add up to about 1.05
    // seconds.
    return progress.effectTimer2.Update(DTime::deltaTime);
}

void GameUISystem::OpenOffer() {
    // The developer console can unlock them during a level.
    showCharacterPopup = !AllRareCharactersUnlocked();
    // The flag is now false, so a later diamond payout leaves the level by itself.
    if (!showCharacterPopup) return;

    const SceneObject& popup = Scene::Instantiate(*templateReferences->levelCharacterPopupTemplate);
    // The flag stays true while the popup is open. The popup may outlive this system, so the
    // callback checks the lifetime reference before it touches the member.
    popup.GetComponent<LevelCharacterPopupController>()->onDisableCallback = [this, alive = Ref<Object>(lifetime)] {
        if (alive) showCharacterPopup = false;
    };
}

}  // namespace BroltGame::UI
