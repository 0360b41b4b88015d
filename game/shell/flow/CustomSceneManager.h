#pragma once

#include <memory>
#include <string>

class LevelListAsset;

/// Numbers the levels and switches between scenes.
namespace Game::CustomSceneManager {

inline constexpr int NoLevel = -1;

/// The zero-based number of the level being played, or played last.
inline int currentLevel = NoLevel;

std::shared_ptr<LevelListAsset> LoadLevelList();

/// Never negative, whatever the save file says.
int LastUnlockedLevel();
void SetLastUnlockedLevel(int levelNo);

/// Unlocks the level after the current one, and saves.
void LevelComplete();

/// Past the list, its levels from the eleventh on come round in a fixed shuffled order; a list too short for that
/// repeats from its start. A negative number is refused with an error.
void LoadLevelScene(int levelNo);
void LoadNextLevel();
void RestartLevel();
void LoadLastUnlockedLevel();

/// Switches over the next frames, behind the loading popup, and saves on the way.
void LoadScene(std::string sceneName);

// None of these changes `currentLevel`.
inline void LoadSceneFromSelection(const std::string& sceneName) { LoadScene(sceneName); }
inline void LoadMapScene() { LoadScene("MapScene"); }
inline void LoadShopScene() { LoadScene("CharacterShopScene"); }
inline void LoadLevelSelectionScene() { LoadScene("LevelSelectionScene"); }
inline void LoadPreload() { LoadScene("Preload"); }

/// Back to how the process began; nothing saved changes.
void Reset();

}  // namespace Game::CustomSceneManager
