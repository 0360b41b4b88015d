/*
 * Lets the player choose the level's target flag by driving through a gate. Awake hides the
 * banners and shows both options on the gates. On contact, Choose locks the player's lane and
 * writes the chosen flag and name into the level settings, where other systems read the target.
 * After a short delay ShowTarget fills the banner, pops it up large and lets it glide to its
 * resting place.
 */
#include "game/level/targetflag/TargetFlagSystem.h"

#include "engine/scene/SceneObject.h"
#include "game/level/movement/InputLockComp.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/shell/localization/TextUtils.h"
#include "scene/tween/TweenExtensions.h"

namespace BroltGame::TargetFlag {
namespace {

/// A gate names its flag as the level's settings do.
void ShowChoice(Ref<Image> image, Ref<Text> label, const std::shared_ptr<Texture>& flag, const std::string& flagName) {
    // The images and labels are not required fields, so a gate may lack some of them.
    if (image) image->sprite = flag;
    if (label) label->text = flagName;
}

}  // namespace

void TargetFlagGateComp::Fields(FieldVisitor& field) {
    field("flagImage1", flagImage1);
    field("flagName1", flagName1);
    field("flagImage2", flagImage2);
    field("flagName2", flagName2);
    field("singleGate", singleGate);
}

void TargetFlagSystem::Awake() {
    active = levelSettings->chooseYourFlag && !targetFlagGateFilter->IsEmpty();
    if (!active) return;

    // No target is chosen yet; ShowTarget turns the banners on again.
    for (int i : *flagUIFilter) flagUIFilter->Get2(i).transform->GetSceneObject().SetActive(false);
    for (int i : *targetFlagGateFilter) {
        const TargetFlagGateComp& gate = targetFlagGateFilter->Get1(i);
        ShowChoice(gate.flagImage1, gate.flagName1, levelSettings->flag1, levelSettings->flagName1);
        ShowChoice(gate.flagImage2, gate.flagName2, levelSettings->flag2, levelSettings->flagName2);
    }
}

void TargetFlagSystem::Update() {
    for (int i : *triggeredTargetFilter) {
        // The event stays while an advert holds the trigger system up, but this system runs on.
        Entity gate = triggeredTargetFilter->GetEntity(i);
        if (!gate.HasComponent<TriggerComp>()) continue;

        Choose(triggeredTargetFilter->Get1(i));
        // This is what limits a gate to one choice, as the test above skips it from now on.
        gate.RemoveComponent<TriggerComp>();
    }
}

void TargetFlagSystem::Choose(const TargetFlagGateComp& gate) {
    constexpr float ChoiceLane = 6;
    constexpr float BannerDelay = 0.5f;

    Entity player = playerFilter->GetEntity(0);
    // At posX -2 the first flag is chosen and the lane is -6; at 3, or at exactly 0, it is the
    // second flag and lane 6. A single gate gives the first flag at any posX and locks the middle
    // lane, 0.
    const bool first = gate.singleGate || player.GetComponent<SplineWalkerComp>().posX < 0;
    const float side = first ? -ChoiceLane : ChoiceLane;
    InputLockComp::Lock(player, gate.singleGate ? 0 : side);

    levelSettings->flag = first ? levelSettings->flag1 : levelSettings->flag2;
    levelSettings->flagName = first ? levelSettings->flagName1 : levelSettings->flagName2;
    CallLater(BannerDelay, [this] { ShowTarget(); });
}

void TargetFlagSystem::ShowTarget() {
    constexpr Vector2 PopsUpAt{0.5f, 0.6f};
    constexpr float RetryDelay = 0.1f;

    for (int i : *flagUIFilter) {
        // Until the start screen's glide is over, the banner is not at its resting place.
        const Entity entity = flagUIFilter->GetEntity(i);
        // This leaves the whole function, not just this banner; the retry starts again from the
        // first one.
        if (entity.HasComponent<TweenComp>()) return CallLater(RetryDelay, [this] { ShowTarget(); });

        const FlagUIComp& banner = flagUIFilter->Get1(i);
        banner.image->sprite = levelSettings->flag;
        banner.flagNameText->text = TextUtils::ToUpperEng(levelSettings->flagName);

        Transform& transform = *flagUIFilter->Get2(i).transform;
        transform.GetSceneObject().SetActive(true);
        // The place must be read before PlaceBanner moves the banner, or the glide would end where
        // it began.
        const Vector3 restingPlace = transform.LocalPosition();
        PlaceBanner(transform, PopsUpAt);
        // Starts from nothing, so that the banner grows into view.
        transform.SetLocalScale({});

        // The times of the two tweens fit together: growing and holding take 0.15 + 0.6 = 0.75,
        // the same as the wait before the move. Shrinking then ends at 1.2, just before the move
        // does at 1.25.
        TweenExtensions::Tween(entity, true).Wait(0.75f).MoveTo(0.5f, restingPlace, Easing::SmoothStop2).Start();
        TweenExtensions::Tween(entity)
            .ScaleTo(0.15f, Vector3(2), Easing::SmoothStop2)
            .Wait(0.6f)
            .ScaleTo(0.45f, Vector3(1), Easing::SmoothStop2)
            .Start();
    }
}

}  // namespace BroltGame::TargetFlag
