/*
 * Registers the shop's controller and serialized components with ContentTypes, each under its
 * class name without the namespace.
 */
#include "game/screens/shop/ShopTypes.h"

#include "engine/content/ContentTypes.h"
#include "game/screens/shop/CharacterContainerComp.h"
#include "game/screens/shop/CharacterPanelComp.h"
#include "game/screens/shop/CharacterShopController.h"
#include "game/screens/shop/CharacterUIComp.h"
#include "game/screens/shop/ShopButtons.h"

namespace BroltGame {

// The plain component structs and the systems are not listed: the serialized classes add the
// former to entities, and the controller's AddSystems creates the latter.
void RegisterShopTypes(ContentTypes& types) {
    using namespace TheGame::Character::Components;
    using namespace TheGame::Scripts::Character;

    // The compiler does not check these strings against the classes, so renaming a class leaves
    // its registered name as it was.
    types.AddBehaviour<CharacterShopController>("CharacterShopController");
    types.AddBehaviour<CharacterContainerSerialized>("CharacterContainerSerialized");
    types.AddBehaviour<CharacterMenuRewardedDiamondSerialized>("CharacterMenuRewardedDiamondSerialized");
    types.AddBehaviour<CharacterPanelSerialized>("CharacterPanelSerialized");
    types.AddBehaviour<CharacterRewardedUISerialized>("CharacterRewardedUISerialized");
    types.AddBehaviour<CharacterUISerialized>("CharacterUISerialized");
    types.AddBehaviour<CloseButtonSerialized>("CloseButtonSerialized");
    types.AddBehaviour<EpicCharacterSerialized>("EpicCharacterSerialized");
    types.AddBehaviour<GoodCharacterSerialized>("GoodCharacterSerialized");
    types.AddBehaviour<RareCharacterSerialized>("RareCharacterSerialized");
    types.AddBehaviour<UnlockRandomSerialized>("UnlockRandomSerialized");
}

}  // namespace BroltGame
