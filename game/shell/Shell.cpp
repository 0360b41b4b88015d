/*
 * Connects the shell to the engine: one function registers its asset and behaviour types with the
 * content registry, the other clears static state and installs the save on leaving. The registered
 * names are plain strings, so renaming a class does not rename its entry.
 */
#include "game/shell/Shell.h"

#include "engine/content/ContentTypes.h"
#include "engine/loop/Application.h"
#include "framework/save/DataManager.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/clicks/ButtonSerialized.h"
#include "game/shell/creative/CreativeUIMono.h"
#include "game/shell/feedback/SoundManager.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/flow/LevelListAsset.h"
#include "game/shell/flow/Preload.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/localization/LocalizedLabel.h"
#include "game/shell/player/ABTestManager.h"

namespace Game {

void RegisterShellTypes(ContentTypes& types) {
    types.AddAsset<CharacterList>("CharacterList", "data/CharacterList.yaml");
    types.AddAsset<LevelListAsset>("LevelListAsset", "data/DefLevelList.yaml");

    types.AddBehaviour<ABTestManager>("ABTestManager");
    types.AddBehaviour<ButtonSerialized>("ButtonSerialized");
    types.AddBehaviour<CharacterManager>("CharacterManager");
    types.AddBehaviour<TheGame::Scripts::Mono::CreativeUIMono>("CreativeUIMono");
    types.AddBehaviour<Preload>("Preload");
    types.AddBehaviour<RichTextLocalizationMono>("RichTextLocalizationMono");
    types.AddBehaviour<RichTextUILocalizationMono>("RichTextUILocalizationMono");
    types.AddBehaviour<SoundManager>("SoundManager");
    types.AddBehaviour<TextLocalizationMono>("TextLocalizationMono");
}

void StartShell() {
    // The rewarded counts are cached beside the store, so unloading the store alone would leave an
    // earlier application's counts to be saved into the new one's lists.
    DataManager::Unload();
    LocalizationManager::Unload();
    CharacterManager::UnloadCharacterRewardedDictionary();
    CustomSceneManager::Reset();

    Application::WhenLeaving([] {
        // The store was unloaded above, so if nothing has loaded it since, there is nothing to
        // write.
        if (!DataManager::IsLoaded()) return;
        DataManager::Save();
        DataManager::Flush();
    });
}

}  // namespace Game
