/*
 * Shows a button after a cut, counts its offer down, and gives the flag its old length and picture
 * back once an advert has been watched. A cut event brings the old state, which is stored on the
 * button itself. A click withdraws the offer and stops the game systems until the advert's
 * callback starts them again. The callback restores the flag and sets flagSaved, which the next
 * Update turns into a mark on the flag.
 */
#include "game/level/cutting/SaveFlagRewardedSystem.h"

#include "ecs/DTime.h"
#include "ecs/SystemManager.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "services/Publisher.h"
#include "services/Services.h"

namespace BroltGame::SerializedComponents {

void SaveFlagRewardedComp::Fields(FieldVisitor& field) {
    field.Required("buttonContainer", buttonContainer);
    field.Required("arrowTransform", arrowTransform);
    field.Required("timeCircle", timeCircle);
}

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {
namespace {

void Withdraw(Entity button) {
    button.GetComponent<SaveFlagRewardedComp>().buttonContainer->GetSceneObject().SetActive(false);
    button.RemoveComponent<FlagRewardedCountDown>();
}

}  // namespace

void SaveFlagRewardedSystem::Awake() {
    for (int i : *saveFlagRewardedFilter) Withdraw(saveFlagRewardedFilter->GetEntity(i));
}

void SaveFlagRewardedSystem::Update() {
    MarkRestoredFlag();
    for (int i : *showCutRestoreRewardedEvent) Offer(showCutRestoreRewardedEvent->Get1(i));
    CountDown();

    // This filter does not ask for a countdown, so a click still counts in the frame in which the
    // offer runs out.
    for (int i : *saveFlagRewardedClickedFilter) {
        Log::Info("Save Flag Rewarded Clicked");
        if (Services::GetPublisher().IsRewardedVideoAvailable())
            ShowAdvert(saveFlagRewardedClickedFilter->GetEntity(i));
    }
}

void SaveFlagRewardedSystem::MarkRestoredFlag() {
    // Old marks go before a new one is added, so a mark lasts from one Update to the next.
    for (int i : *savedFlagMark) savedFlagMark->GetEntity(i).RemoveComponent<SavedFlagMark>();
    if (!std::exchange(flagSaved, false)) return;
    for (int i : *flagFilter) flagFilter->GetEntity(i).AddComponent<SavedFlagMark>();
}

void SaveFlagRewardedSystem::Offer(const ShowCutRestoreRewardedEvent& cut) {
    constexpr float OfferDuration = 4;

    // Buttons that already count down are excluded here, so a second cut does not restart their
    // timer.
    for (int i : *saveFlagRewardedFilter) {
        saveFlagRewardedFilter->Get1(i).buttonContainer->GetSceneObject().SetActive(true);
        saveFlagRewardedFilter->GetEntity(i).AddComponent<FlagRewardedCountDown>() = {Timer(OfferDuration)};
    }
    // Each cut overwrites the kept picture, so an offer that already stands needs the length that goes with it.
    for (int i : *saveFlagRewardedCountDownFilter) {
        saveFlagRewardedCountDownFilter->Get1(i).oldTexture = cut.oldTexture;
        saveFlagRewardedCountDownFilter->Get1(i).oldLength = cut.oldLength;
    }
}

void SaveFlagRewardedSystem::CountDown() {
    for (int i : *saveFlagRewardedCountDownFilter) {
        Timer& timer = saveFlagRewardedCountDownFilter->Get2(i).timer;
        if (timer.Update(DTime::deltaTime)) {
            Withdraw(saveFlagRewardedCountDownFilter->GetEntity(i));
            continue;
        }
        const SaveFlagRewardedComp& button = saveFlagRewardedCountDownFilter->Get1(i);
        // At a normalized time of 0.25 the ring is 0.75 full and the hand stands at -90 degrees.
        button.timeCircle->fillAmount = 1 - timer.NormalizedTime();
        button.arrowTransform->SetLocalRotation(Quaternion::Euler(0, 0, -360 * timer.NormalizedTime()));
    }
}

void SaveFlagRewardedSystem::ShowAdvert(Entity button) {
    // This must come before the callback: it takes the countdown off, and OnSaveFlagRewarded finds
    // only buttons without one.
    Withdraw(button);
    manager->DisableSystems(GameSystemGroup);
    Services::GetPublisher().ShowRewardedVideo("RuroDozIrudRewarded", lifetime,
                                               [this](bool watched) { OnSaveFlagRewarded(watched); });
}

void SaveFlagRewardedSystem::OnSaveFlagRewarded(bool watched) {
    // Comes before the check, so that the game goes on even when the advert was not watched to its
    // end.
    manager->EnableSystems(GameSystemGroup);
    if (!watched) return;

    for (int i : *saveFlagRewardedFilter) {
        const SaveFlagRewardedComp& button = saveFlagRewardedFilter->Get1(i);
        for (int j : *flagFilter) {
            // Length and picture go back together, because the canvas is stretched over whatever
            // length the flag has.
            flagFilter->Get1(j).length = button.oldLength;
            Graphics::Blit(*button.oldTexture, *flagFilter->Get2(j).renderTexture);
            flagSaved = true;
        }
    }
    Log::Info("RestoreFlag");
}

}  // namespace BroltGame::Systems
