/*
 * Turns level numbers into scenes and keeps track of how far the player has come. Level loads end
 * in LoadLevelScene, which checks the number, records it as current, maps it to an entry of the
 * level list and hands the scene's path to a loader object. Progress lives in the saved data,
 * while the current level and the shuffled order last only as long as the process or until Reset.
 */
#include "game/shell/flow/CustomSceneManager.h"

#include <algorithm>
#include <numeric>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "framework/math/SaturatingAdd.h"
#include "framework/save/DataManager.h"
#include "game/shell/Namespaces.h"
#include "game/shell/constants/ResourcesPath.h"
#include "game/shell/flow/LevelListAsset.h"
#include "game/shell/flow/SceneLoaderMono.h"

namespace Game::CustomSceneManager {
namespace {

constexpr std::string_view LastUnlockedLevelKey = "last_unlocked_level";
constexpr int IntroductoryLevels = 10;  // these never come round again
constexpr int ShuffleSeed = 20;

std::vector<int> randomLevels;

void ShuffleLaterLevels(int levelCount) {
    const int size = levelCount - IntroductoryLevels;
    randomLevels.resize(size);
    std::iota(randomLevels.begin(), randomLevels.end(), IntroductoryLevels);

    Random& random = Random::Shared();
    // The fixed seed gives the same order in every run. It also reseeds the generator that other
    // code shares.
    random.SetSeed(ShuffleSeed);
    for (int& level : randomLevels) std::swap(level, randomLevels[random.Range(0, size)]);
}

// With 30 levels, the shuffled list holds 10 to 29, and level 30 takes its entry 30 % 20 = 10.
// With 8 levels, level 9 is simply 9 % 8 = 1. The count must not be zero.
int ListIndexOf(int levelNo, int levelCount) {
    if (levelNo < levelCount || levelCount <= IntroductoryLevels) return levelNo % levelCount;
    if (randomLevels.empty()) ShuffleLaterLevels(levelCount);
    return randomLevels[levelNo % randomLevels.size()];
}

int NextLevel() { return SaturatingAdd(currentLevel, 1); }

}  // namespace

std::shared_ptr<LevelListAsset> LoadLevelList() { return Resources::Load<LevelListAsset>(ResourcesPath::DefLevelList); }

int LastUnlockedLevel() { return std::max(DataManager::GetInt(LastUnlockedLevelKey, 0), 0); }

void SetLastUnlockedLevel(int levelNo) { DataManager::SetInt(LastUnlockedLevelKey, levelNo); }

void LevelComplete() {
    // Replaying an old level takes nothing back: finishing level 3 with 7 unlocked leaves 7.
    SetLastUnlockedLevel(std::max(LastUnlockedLevel(), NextLevel()));
    DataManager::Save();
}

void LoadLevelScene(int levelNo) {
    const std::shared_ptr<LevelListAsset> list = LoadLevelList();
    // Checked before currentLevel changes, so a refused number leaves it alone, and an empty list
    // never reaches the modulo.
    if (levelNo < 0 || list->levels.empty()) return Log::Error("There is no level " + std::to_string(levelNo));

    currentLevel = levelNo;
    LoadScene(list->levels.at(ListIndexOf(levelNo, static_cast<int>(list->levels.size()))).ScenePath());
}

void LoadNextLevel() { LoadLevelScene(NextLevel()); }

void RestartLevel() { LoadLevelScene(currentLevel); }

void LoadLastUnlockedLevel() { LoadLevelScene(LastUnlockedLevel()); }

void LoadScene(std::string sceneName) {
    // The loader reads the name only once it starts, so setting it after Awake is soon enough.
    Scene::CreateObject("SceneLoader").AddComponent<SceneLoaderMono>().sceneName = std::move(sceneName);
}

void Reset() {
    currentLevel = NoLevel;
    randomLevels.clear();
}

}  // namespace Game::CustomSceneManager
