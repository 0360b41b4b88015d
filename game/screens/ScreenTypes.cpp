/*
 * Adds the behaviour classes of the game's screens to a ContentTypes registry, each paired with a
 * string name. RegisterScreenTypes is the way in: it hands the same registry to one helper per
 * group, and the helpers share nothing else. Each string is the class's own name without its
 * namespaces, so two classes with the same short name in different namespaces could not both
 * follow this scheme.
 */
#include "game/screens/ScreenTypes.h"

#include "engine/content/ContentTypes.h"
#include "game/screens/console/DevStatsMono.h"
#include "game/screens/console/DevWindow.h"
#include "game/screens/console/DevWindowListener.h"
#include "game/screens/end/EndPopupComps.h"
#include "game/screens/inputtest/InputTestController.h"
#include "game/screens/inputtest/TestMono.h"
#include "game/screens/map/CountryComp.h"
#include "game/screens/map/MapController.h"
#include "game/screens/map/MapUISystem.h"
#include "game/screens/map/TravelComps.h"
#include "game/screens/offer/LevelCharacterPopupController.h"
#include "game/screens/selection/LevelSelectionController.h"
#include "game/screens/selection/LevelSelectionUIComp.h"
#include "game/screens/shop/CharacterContainerComp.h"
#include "game/screens/shop/CharacterPanelComp.h"
#include "game/screens/shop/CharacterShopController.h"
#include "game/screens/shop/CharacterUIComp.h"
#include "game/screens/shop/ShopButtons.h"
#include "game/screens/start/StartPopupComps.h"
#include "game/screens/upgrades/UpgradeUIComp.h"
#include "game/screens/widgets/AnimatedCanvas.h"
#include "game/screens/widgets/CreativeOnlyMono.h"
#include "game/screens/widgets/HideSceneMono.h"
#include "game/screens/widgets/HudTags.h"
#include "game/screens/widgets/PopupComp.h"
#include "game/screens/widgets/TextComp.h"

namespace BroltGame {
namespace {

// The template argument is checked by the compiler, but the string is free text. A misspelt name
// still compiles, and renaming a class leaves its string as it was, so check both when either
// changes.
void RegisterWidgets(ContentTypes& types) {
    // Qualified from the global namespace, because this class belongs to BroltLib::UI and not to
    // BroltGame. The string drops the qualifier like the others.
    types.AddBehaviour<::BroltLib::UI::AnimatedCanvas>("AnimatedCanvas");
    types.AddBehaviour<ContinueButtonSerialized>("ContinueButtonSerialized");
    types.AddBehaviour<CreativeOnlyMono>("CreativeOnlyMono");
    types.AddBehaviour<HideSceneMono>("HideSceneMono");
    types.AddBehaviour<LevelNoSerialized>("LevelNoSerialized");
    types.AddBehaviour<PopupButtonSerialized>("PopupButtonSerialized");
    types.AddBehaviour<PopupSerialized>("PopupSerialized");
    types.AddBehaviour<RestartButtonSerialized>("RestartButtonSerialized");
    types.AddBehaviour<TextSerialized>("TextSerialized");
}

// A class added here also needs its header among the includes above, since the template call names
// the type itself.
void RegisterStartScreen(ContentTypes& types) {
    types.AddBehaviour<ChooseFlagSerialized>("ChooseFlagSerialized");
    types.AddBehaviour<GemTagSerialized>("GemTagSerialized");
    types.AddBehaviour<MusicToggleSerialized>("MusicToggleSerialized");
    types.AddBehaviour<PolicyButtonSerialized>("PolicyButtonSerialized");
    types.AddBehaviour<ShopButtonSerialized>("ShopButtonSerialized");
    types.AddBehaviour<SoundToggleSerialized>("SoundToggleSerialized");
    types.AddBehaviour<StartPopupContinueSerialized>("StartPopupContinueSerialized");
    types.AddBehaviour<ToggleSerialized>("ToggleSerialized");
    types.AddBehaviour<VibrationToggleSerialized>("VibrationToggleSerialized");
    // These two sit inside UpgradeSystem and are qualified one by one, where the shop, map and
    // selection helpers open a namespace instead. Their strings still hold the short name only.
    types.AddBehaviour<UpgradeSystem::TutorialSerialized>("TutorialSerialized");
    types.AddBehaviour<UpgradeSystem::UpgradeUISerialized>("UpgradeUISerialized");
}

void RegisterEndScreens(ContentTypes& types) {
    types.AddBehaviour<LevelCharacterBarSerialized>("LevelCharacterBarSerialized");
    types.AddBehaviour<RewardedGemSerialized>("RewardedGemSerialized");
    types.AddBehaviour<SkipRewardedSerialized>("SkipRewardedSerialized");
    // Registered with the end screens, though its header comes from the offer folder.
    types.AddBehaviour<LevelCharacterPopupController>("LevelCharacterPopupController");
}

// The using directives stand inside the body, so the names of both character namespaces stay out
// of the other helpers. At file scope they could make an unqualified class name elsewhere
// ambiguous.
void RegisterShop(ContentTypes& types) {
    using namespace TheGame::Character::Components;
    using namespace TheGame::Scripts::Character;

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

// Map is opened for this body alone, which lets the classes be written without a qualifier here
// and leaves name lookup in the rest of the file unchanged.
void RegisterMap(ContentTypes& types) {
    using namespace Map;

    types.AddBehaviour<CountrySerialized>("CountrySerialized");
    types.AddBehaviour<MapCameraSerialized>("MapCameraSerialized");
    types.AddBehaviour<MapCharacterSerialized>("MapCharacterSerialized");
    types.AddBehaviour<MapController>("MapController");
    types.AddBehaviour<MapFlagSerialized>("MapFlagSerialized");
    types.AddBehaviour<MapMono>("MapMono");
    types.AddBehaviour<PercentageUISerialized>("PercentageUISerialized");
}

// Works like the map's helper, with LevelSelection as the namespace opened for this body.
void RegisterSelection(ContentTypes& types) {
    using namespace LevelSelection;

    types.AddBehaviour<LevelInfoMono>("LevelInfoMono");
    types.AddBehaviour<LevelSelectionController>("LevelSelectionController");
    types.AddBehaviour<LevelSelectionUISerialized>("LevelSelectionUISerialized");
}

// Joins the console's three classes with the two for input tests. RegisterConsoleTypes adds the
// same three under the same names, so a change to one of those pairs belongs in both places.
void RegisterDeveloperTools(ContentTypes& types) {
    using namespace DeveloperWindow;

    types.AddBehaviour<DevStatsMono>("DevStatsMono");
    types.AddBehaviour<DevWindow>("DevWindow");
    types.AddBehaviour<DevWindowListener>("DevWindowListener");
    types.AddBehaviour<InputTestController>("InputTestController");
    types.AddBehaviour<TestMono>("TestMono");
}

}  // namespace

// The helpers are local to this file, so a new group takes effect only once it is called from
// here.
void RegisterScreenTypes(ContentTypes& types) {
    RegisterWidgets(types);
    RegisterStartScreen(types);
    RegisterEndScreens(types);
    RegisterShop(types);
    RegisterMap(types);
    RegisterSelection(types);
    RegisterDeveloperTools(types);
}

}  // namespace BroltGame
