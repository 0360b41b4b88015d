#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/collectibles/CollectibleUISystem.h"
#include "game/level/shared/LevelState.h"
#include "game/level/shared/TemplateReferences.h"
#include "game/screens/end/EndPopupComps.h"
#include "game/screens/widgets/HudTags.h"
#include "game/screens/widgets/TextComp.h"
#include "game/shell/clicks/ButtonSerialized.h"

namespace BroltGame::UI {

/// Runs the level's label and restart button, and the buttons and animations of the two end popups.
class GameUISystem final : public System {
public:
    static constexpr int CharacterPopupPerLevelNumber = 5;

    /// `position` runs from -1 to 1 between the edges of the arrow's container.
    static int MultiplierAt(float position);

    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(restartButtonClickedFilter, continueButtonClickedFilter, levelNoFilter, skipRewardedClickedFilter,
             skipRewardedFilter, rewardedGemClickedFilter, continueGemNumberFilter, rewardedGemFilter,
             levelCharacterBarFilter, collectibleUIFilter, levelState, templateReferences);
    }

    static void LevelCompletedLoadNextLevel();

    void UpdateSkip();
    void UpdateMultiplier(RewardedGemComp& widget);
    void OfferMultiplier(Entity button);
    void PayMultiplier(Entity button, int multiplier);
    void LabelContinueButtons();
    void UpdateCharacterBar(Entity entity);
    static bool AnnounceOffer(Entity entity);
    void OpenOffer();

    Filter<RestartButtonComp, ButtonClickedComp>* restartButtonClickedFilter = nullptr;
    Filter<ContinueButtonComp, ButtonClickedComp>* continueButtonClickedFilter = nullptr;
    Filter<LevelNoComp, TextComp>* levelNoFilter = nullptr;
    Filter<SkipRewardedComp, ButtonClickedComp>* skipRewardedClickedFilter = nullptr;
    Filter<SkipRewardedComp>* skipRewardedFilter = nullptr;
    Filter<RewardedGemComp, ButtonClickedComp>* rewardedGemClickedFilter = nullptr;
    Filter<ContinueButtonComp, TextComp>* continueGemNumberFilter = nullptr;
    Filter<RewardedGemComp>* rewardedGemFilter = nullptr;
    Filter<LevelCharacterBarComp>* levelCharacterBarFilter = nullptr;
    Filter<CollectibleUIComp>* collectibleUIFilter = nullptr;
    LevelState* levelState = nullptr;
    TemplateReferences* templateReferences = nullptr;

    /// The offer is due in this level, and has not been closed yet.
    bool showCharacterPopup = false;
    /// Of the Rare tier, which alone is offered.
    bool allCharactersUnlocked = true;
    Lifetime lifetime;
};

}  // namespace BroltGame::UI
