/*
 * Holds the level still behind the start popup until a touch in the click area begins the run.
 * Start creates the popup, fills in its labels and switches, and pauses; Update serves the
 * buttons; BeginRun removes the popup, lifts the pause and sends the flag banner home. Start keeps
 * the popup's entities so that BeginRun can destroy them, and records the banner's home position
 * before Update first moves it.
 */
#include "game/screens/start/StartPopupUISystem.h"

#include "ecs/SystemManager.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UI.h"
#include "game/level/shared/Constants.h"
#include "game/screens/widgets/RewardedVideo.h"
#include "game/shell/creative/CreativeHelper.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/localization/TextUtils.h"
#include "game/shell/player/PlayerData.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/tween/TweenExtensions.h"
#include "services/Services.h"

namespace BroltGame::UI {
namespace {

// The filter's second component must be the ToggleComp, as the cross is taken from there.
template <class Toggles>
void ShowSwitch(Toggles& toggles, bool on) {
    for (int i : toggles) toggles.Get2(i).crossSceneObject->SetActive(!on);
}

template <class Toggles>
void FlipIfClicked(Toggles& clicked, bool (*isOn)(), void (*setOn)(bool)) {
    // One flip is made however many entities were clicked. The setting is read back after the
    // change, so the cross shows what was stored.
    if (clicked.IsEmpty()) return;
    setOn(!isOn());
    ShowSwitch(clicked, isOn());
}

void OpenFlagChoice() {
    if (CreativeHelper::CreativeMode()) {
        CreativeHelper::OpenLevelSelectionMenu();
    } else {
        CustomSceneManager::LoadLevelSelectionScene();
    }
}

}  // namespace

void StartPopupUISystem::Start() {
    // Comes first, because the filters below look for labels and switches that these entities
    // bring.
    popUpEntities = SceneObjectEntity::CreateEntitiesRecursive(*world, *templateReferences->startPopupTemplate);
    for (int i : *gemTextFilter) gemTextFilter->Get2(i).text->text = std::to_string(PlayerData::NumberOfDiamonds());
    ShowSwitch(*soundInitializationFilter, PlayerData::SoundOn());
    ShowSwitch(*vibrationToggleInitializationFilter, PlayerData::VibrationOn());
    ShowSwitch(*musicToggleInitializationFilter, PlayerData::MusicOn());
    KeepMatchingBanner();
    SetPaused(true);
}

void StartPopupUISystem::Update() {
    if (!chooseFlagClickedFilter->IsEmpty()) OfferRewardedVideo("ChooseFlagRewarded", lifetime, OpenFlagChoice);
    if (!shopButtonClickedFilter->IsEmpty()) CustomSceneManager::LoadShopScene();
    // Counts down the frames in which the banner is placed again. It stands ahead of the touch
    // check, so a touch in one of those frames finds the banner in place before BeginRun sends it
    // home.
    if (flagUICounter > 0) {
        --flagUICounter;
        PresentBanner();
    }
    // Returns at once, as the popup that the switches below belong to has just been destroyed.
    if (IsFirstTouch()) return BeginRun();

    FlipIfClicked(*vibrationToggleClickedFilter, PlayerData::VibrationOn, PlayerData::SetVibrationOn);
    FlipIfClicked(*soundToggleClickedFilter, PlayerData::SoundOn, PlayerData::SetSoundOn);
    FlipIfClicked(*musicToggleClickedFilter, PlayerData::MusicOn, PlayerData::SetMusicOn);
    if (!policyButtonClickedFilter->IsEmpty()) Services::GetPublisher().ShowPrivacySettings();
}

void StartPopupUISystem::KeepMatchingBanner() {
    using enum CreativeHelper::FlagOrientationType;
    const CreativeHelper::FlagOrientationType forced = CreativeHelper::FlagOrientation();
    // A forced orientation beats the level's own: ForceVertical gives false even where
    // horizontalFlag is true.
    const bool horizontal = forced == ForceHorizontal || (forced != ForceVertical && levelSettings->horizontalFlag);

    for (int i : *flagUIFilter) {
        if (flagUIFilter->Get1(i).horizontal != horizontal) flagUIFilter->GetEntity(i).Destroy();
    }
    // A second pass, so that the position comes from a banner that was kept.
    for (int i : *flagUIFilter) flagUIInitLocalPos = flagUIFilter->Get2(i).transform->LocalPosition();
}

void StartPopupUISystem::PresentBanner() {
    constexpr Vector2 ViewportPoint{0.5f, 0.7f};
    constexpr float Scale = 2;

    for (int i : *flagUIFilter) {
        const FlagUIComp& banner = flagUIFilter->Get1(i);
        banner.image->sprite = levelSettings->flag;
        banner.flagNameText->text = LocalizationManager::GetText(TextUtils::ToUpperEng(levelSettings->flagName));

        Transform& transform = *flagUIFilter->Get2(i).transform;
        PlaceBanner(transform, ViewportPoint);
        // SendBannerHome brings this back to 1.
        transform.SetLocalScale(Vector3(Scale));
    }
}

void StartPopupUISystem::SendBannerHome() {
    constexpr float Delay = 0.5f;
    constexpr float MoveDuration = 0.5f;
    constexpr float ShrinkDuration = 0.45f;

    for (int i : *flagUIFilter) {
        const Entity banner = flagUIFilter->GetEntity(i);
        // Both tweens wait 0.5 seconds and then overlap: the shrinking ends at 0.95 seconds, the
        // move at 1.
        TweenExtensions::Tween(banner, true)
            .Wait(Delay)
            .MoveTo(MoveDuration, flagUIInitLocalPos, Easing::SmoothStop2)
            .Start();
        TweenExtensions::Tween(banner).Wait(Delay).ScaleTo(ShrinkDuration, Vector3(1), Easing::SmoothStop2).Start();
    }
}

// Start and BeginRun call it with opposite values, so whatever is stopped here must be started
// again by the same call with false. This system has to stay out of GameSystemGroup, since its own
// Update is what ends the pause.
void StartPopupUISystem::SetPaused(bool paused) {
    for (int i : *restartButtonFilter)
        EntityExtensions::GetSceneObject(restartButtonFilter->GetEntity(i)).SetActive(!paused);
    levelState->paused = paused;
    Physics::SetAutoSimulation(!paused);
    if (paused) {
        manager->DisableSystems(GameSystemGroup);
    } else {
        manager->EnableSystems(GameSystemGroup);
    }
}

bool StartPopupUISystem::IsFirstTouch() const {
    const RawInputComp& input = inputFilter->Get1(0);
    // A press on UI does not count, so the popup's buttons can lie within the area without
    // starting the run.
    if (!input.isFingerDownThisFrameNoUI()) return false;

    for (int i : *startPopupContinueFilter) {
        if (Engine::UI::ContainsScreenPoint(*startPopupContinueFilter->Get1(i).clickArea, input.mouseScreenPos))
            return true;
    }
    return false;
}

void StartPopupUISystem::BeginRun() {
    for (const Entity entity : popUpEntities) entity.Destroy();
    SetPaused(false);
    SendBannerHome();
    active = false;
}

}  // namespace BroltGame::UI
