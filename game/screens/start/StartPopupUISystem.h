/*
 * Declares a system that reads its input through injected filters and keeps a little state of its
 * own between updates. Start and Update are the public way in, and the private helpers split their
 * work into placing the banner, pausing and beginning the run. The banner's resting position and a
 * countdown that starts at 2 are held here because the placing spans more than one update.
 */
#pragma once

#include <vector>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/shared/LevelSettings.h"
#include "game/level/shared/LevelState.h"
#include "game/level/shared/TemplateReferences.h"
#include "game/level/targetflag/FlagUIComp.h"
#include "game/screens/start/StartPopupComps.h"
#include "game/screens/widgets/HudTags.h"
#include "game/screens/widgets/TextComp.h"
#include "game/shell/clicks/ButtonSerialized.h"
#include "scene/binding/TransformComp.h"
#include "scene/input/RawInputComp.h"

namespace BroltGame::UI {

/// Holds the level behind the start popup, and runs its buttons, until the first touch.
class StartPopupUISystem final : public System {
public:
    void Start() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        // The pointers below start as null and are set through this list, so a new filter or
        // shared object has to be added here as well as declared.
        fill(gemTextFilter, startPopupContinueFilter, soundInitializationFilter, vibrationToggleInitializationFilter,
             musicToggleInitializationFilter, soundToggleClickedFilter, vibrationToggleClickedFilter,
             musicToggleClickedFilter, policyButtonClickedFilter, inputFilter, chooseFlagClickedFilter,
             shopButtonClickedFilter, levelSettings, flagUIFilter, restartButtonFilter, templateReferences, levelState);
    }

    void KeepMatchingBanner();
    void PresentBanner();
    void SendBannerHome();
    void SetPaused(bool paused);
    bool IsFirstTouch() const;
    void BeginRun();

    Filter<GemTagComp, TextComp>* gemTextFilter = nullptr;
    Filter<StartPopupContinueComp>* startPopupContinueFilter = nullptr;
    // Matches the toggle whether or not it has been clicked. The filter with `ButtonClickedComp`
    // further down narrows the same pair to clicked toggles, so a clicked one is in both.
    Filter<SoundToggleComp, ToggleComp>* soundInitializationFilter = nullptr;
    Filter<VibrationToggleComp, ToggleComp>* vibrationToggleInitializationFilter = nullptr;
    Filter<MusicToggleComp, ToggleComp>* musicToggleInitializationFilter = nullptr;
    Filter<SoundToggleComp, ToggleComp, ButtonClickedComp>* soundToggleClickedFilter = nullptr;
    Filter<VibrationToggleComp, ToggleComp, ButtonClickedComp>* vibrationToggleClickedFilter = nullptr;
    Filter<MusicToggleComp, ToggleComp, ButtonClickedComp>* musicToggleClickedFilter = nullptr;
    Filter<PolicyButtonComp, ButtonClickedComp>* policyButtonClickedFilter = nullptr;
    Filter<RawInputComp>* inputFilter = nullptr;
    Filter<ChooseFlagComp, ButtonClickedComp>* chooseFlagClickedFilter = nullptr;
    Filter<ShopButtonComp, ButtonClickedComp>* shopButtonClickedFilter = nullptr;
    // Borrowed, like the other pointers here: the class declares no destructor that would free
    // them.
    LevelSettings* levelSettings = nullptr;
    Filter<FlagUIComp, TransformComp>* flagUIFilter = nullptr;
    Filter<RestartButtonComp>* restartButtonFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    LevelState* levelState = nullptr;

    /// Where the banner rests during the run.
    Vector3 flagUIInitLocalPos;
    std::vector<Entity> popUpEntities;
    /// The updates left in which the banner is placed.
    int flagUICounter = 2;
    Lifetime lifetime;
};

}  // namespace BroltGame::UI
