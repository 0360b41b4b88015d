/*
 * Declares the system behind the shop's showcase, cells and buttons. Its filters sort entities by
 * kind and by whether they carry a click, and Update passes what they find to the handler for that
 * kind. The handlers share the injected context and, for adverts, the lifetime.
 */
#pragma once

#include <string>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/collectibles/CollectibleUISystem.h"
#include "game/level/movement/SlideInputSystem.h"
#include "game/screens/shop/CharacterContainerComp.h"
#include "game/screens/shop/CharacterShopController.h"
#include "game/screens/shop/CharacterUIComp.h"
#include "game/screens/shop/ShopButtons.h"
#include "game/shell/clicks/ButtonSerialized.h"
#include "scene/binding/TransformComp.h"

namespace TheGame::Scripts::Character::Systems {

/// Shows the current character, and serves the clicks that choose, buy and earn others.
class ShopCharacterSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(context, characterUIFilter, epicCharacterUIFilter, characterRewardedFilter, characterSelectedFilter,
             epicCharacterSelectedFilter, diamondRewardedClicked, unlockButtonClicked, characterContainerFilter,
             slideInputFilter, closeButtonClickedFilter, collectibleUIFilter);
    }

    void TurnShowcase();
    /// Saves, and puts the character on show.
    void UpdateCharacter(const SceneObject& characterTemplate);
    // Repaints the cells and badges from what CharacterManager holds, so it must be called after a
    // change there.
    void UpdateCharacterUI();

    void Select(const std::string& id);
    // Does nothing for a locked character.
    void OnCellClicked(const std::string& id);
    void OnEpicCellClicked(const std::string& id);
    void CountEpicAdvert(const std::string& id);
    void OfferDiamondAdvert(Ref<Transform> button, int nReward);
    void UnlockRandom(int cost);

    // Points to the controller's own member, which its OnInject hands over.
    CharacterShopController::Context* context = nullptr;
    // Epic cells are left to the next filter, since they are painted as revealed even while
    // locked.
    Filter<CharacterUIComp>::Exclude<EpicCharacterComp>* characterUIFilter = nullptr;
    Filter<CharacterUIComp, EpicCharacterComp>* epicCharacterUIFilter = nullptr;
    Filter<CharacterUIComp, CharacterRewardedUIComp>* characterRewardedFilter = nullptr;
    // Together with the epic filter below it splits the clicked cells in two, so a cell's click
    // reaches one handler and not both.
    Filter<CharacterUIComp, ButtonClickedComp>::Exclude<EpicCharacterComp>* characterSelectedFilter = nullptr;
    Filter<CharacterUIComp, ButtonClickedComp, EpicCharacterComp>* epicCharacterSelectedFilter = nullptr;
    Filter<CharacterMenuRewardedDiamondComp, ButtonClickedComp, TransformComp>* diamondRewardedClicked = nullptr;
    Filter<UnlockRandomComp, ButtonClickedComp>* unlockButtonClicked = nullptr;
    Filter<CharacterContainerComp, TransformComp>* characterContainerFilter = nullptr;
    Filter<SlideInputComp>* slideInputFilter = nullptr;
    Filter<CloseButtonComp, ButtonClickedComp>* closeButtonClickedFilter = nullptr;
    Filter<CollectibleUIComp>* collectibleUIFilter = nullptr;

    // Passed along with the advert callbacks, which capture `this`.
    Lifetime lifetime;
};

}  // namespace TheGame::Scripts::Character::Systems
