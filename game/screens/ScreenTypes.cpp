#include "game/screens/ScreenTypes.h"

#include "engine/content/ContentTypes.h"
#include "game/screens/end/EndPopupComps.h"
#include "game/screens/inputtest/InputTestController.h"
#include "game/screens/inputtest/TestMono.h"
#include "game/screens/offer/LevelCharacterPopupController.h"
#include "game/screens/start/StartPopupComps.h"
#include "game/screens/upgrades/UpgradeUIComp.h"
#include "game/screens/widgets/AnimatedCanvas.h"
#include "game/screens/widgets/CreativeOnlyMono.h"
#include "game/screens/widgets/HudTags.h"
#include "game/screens/widgets/PopupComp.h"
#include "game/screens/widgets/TextComp.h"

namespace BroltGame {

void RegisterScreenTypes(ContentTypes& types) {
    types.AddBehaviour<::BroltLib::UI::AnimatedCanvas>("AnimatedCanvas");
    types.AddBehaviour<ContinueButtonSerialized>("ContinueButtonSerialized");
    types.AddBehaviour<CreativeOnlyMono>("CreativeOnlyMono");
    types.AddBehaviour<LevelNoSerialized>("LevelNoSerialized");
    types.AddBehaviour<PopupButtonSerialized>("PopupButtonSerialized");
    types.AddBehaviour<PopupSerialized>("PopupSerialized");
    types.AddBehaviour<RestartButtonSerialized>("RestartButtonSerialized");
    types.AddBehaviour<TextSerialized>("TextSerialized");

    types.AddBehaviour<ChooseFlagSerialized>("ChooseFlagSerialized");
    types.AddBehaviour<GemTagSerialized>("GemTagSerialized");
    types.AddBehaviour<MusicToggleSerialized>("MusicToggleSerialized");
    types.AddBehaviour<PolicyButtonSerialized>("PolicyButtonSerialized");
    types.AddBehaviour<ShopButtonSerialized>("ShopButtonSerialized");
    types.AddBehaviour<SoundToggleSerialized>("SoundToggleSerialized");
    types.AddBehaviour<StartPopupContinueSerialized>("StartPopupContinueSerialized");
    types.AddBehaviour<ToggleSerialized>("ToggleSerialized");
    types.AddBehaviour<VibrationToggleSerialized>("VibrationToggleSerialized");

    types.AddBehaviour<UpgradeSystem::TutorialSerialized>("TutorialSerialized");
    types.AddBehaviour<UpgradeSystem::UpgradeUISerialized>("UpgradeUISerialized");

    types.AddBehaviour<LevelCharacterBarSerialized>("LevelCharacterBarSerialized");
    types.AddBehaviour<RewardedGemSerialized>("RewardedGemSerialized");
    types.AddBehaviour<SkipRewardedSerialized>("SkipRewardedSerialized");

    types.AddBehaviour<LevelCharacterPopupController>("LevelCharacterPopupController");

    types.AddBehaviour<InputTestController>("InputTestController");
    types.AddBehaviour<TestMono>("TestMono");
}

}  // namespace BroltGame
