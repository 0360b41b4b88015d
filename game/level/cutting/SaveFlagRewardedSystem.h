#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/Timer.h"
#include "game/level/cutting/CutSystem.h"
#include "game/shell/clicks/ButtonSerialized.h"

namespace BroltGame::SerializedComponents {

/// The button that offers to undo a cut.
struct SaveFlagRewardedComp {
    Ref<RectTransform> buttonContainer;
    /// The hand and the ring of its dial.
    Ref<RectTransform> arrowTransform;
    Ref<Image> timeCircle;
    /// The flag before the last cut.
    std::shared_ptr<RenderTexture> oldTexture;
    float oldLength = 0;

    void Fields(FieldVisitor& field);
};

class SaveFlagRewardedSerialized final : public SerializedValue<SaveFlagRewardedComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// On the button while its offer stands.
struct FlagRewardedCountDown {
    Timer timer;
};

/// For a few seconds after a cut, lets the player have the flag back for an advert.
class SaveFlagRewardedSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(showCutRestoreRewardedEvent, saveFlagRewardedFilter, saveFlagRewardedCountDownFilter,
             saveFlagRewardedClickedFilter, flagFilter, savedFlagMark);
    }
    void MarkRestoredFlag();
    void Offer(const ShowCutRestoreRewardedEvent& cut);
    void CountDown();
    void ShowAdvert(Entity button);
    void OnSaveFlagRewarded(bool watched);

    Filter<ShowCutRestoreRewardedEvent>* showCutRestoreRewardedEvent = nullptr;
    Filter<SaveFlagRewardedComp>::Exclude<FlagRewardedCountDown>* saveFlagRewardedFilter = nullptr;
    Filter<SaveFlagRewardedComp, FlagRewardedCountDown>* saveFlagRewardedCountDownFilter = nullptr;
    Filter<SaveFlagRewardedComp, ButtonClickedComp>* saveFlagRewardedClickedFilter = nullptr;
    Filter<FakeFlagComp, CanvasComp>* flagFilter = nullptr;
    Filter<SavedFlagMark>* savedFlagMark = nullptr;
    bool flagSaved = false;
    Lifetime lifetime;
};

}  // namespace BroltGame::Systems
