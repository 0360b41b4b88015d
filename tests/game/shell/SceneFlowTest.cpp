/*
 * Plays through scene switches, level progress and saving by stepping the whole program. A switch
 * takes several frames: the popup appears, the data is saved, the scene is loaded and the popup
 * goes, so tests start a switch and then let time pass before they look at the active scene.
 * Levels are empty scenes named by their index, which makes the scene name tell which level was
 * chosen. Restarting the program shows what was really saved, since progress has to come back from
 * the file.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <limits>
#include <set>

#include "engine/content/Resources.h"
#include "engine/core/Files.h"
#include "engine/loop/SceneLoading.h"
#include "engine/ui/UI.h"
#include "framework/save/DataManager.h"
#include "game/shell/creative/CreativeHelper.h"
#include "game/shell/feedback/SoundManager.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/player/PlayerData.h"
#include "services/standins/ScriptedServices.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoggedLines.h"

namespace Game {
namespace {

using namespace CustomSceneManager;
using testing::ElementsAre;
using testing::HasSubstr;

class SceneFlowTest : public Testing::GameTest {
protected:
    /// Starts the program afresh with empty levels named L0, L1 and so on.
    void StartWithLevels(int count) {
        // The list is defined after the restart and names exactly the levels defined here. With a
        // count of 2 it holds L0 and L1.
        Restart();
        std::string list = "levels:\n";
        for (int i = 0; i < count; ++i) {
            Resources::Define("levels/L" + std::to_string(i) + ".yaml", "objects: []");
            list += "  - L" + std::to_string(i) + "\n";
        }
        Resources::Define("data/DefLevelList.yaml", list);
    }

    std::string SceneAfterSwitch() {
        // Half a second is enough for a whole switch, including the time in which the popup
        // closes.
        StepSeconds(0.5f);
        return SceneLoading::ActiveScene();
    }

    std::vector<std::string> ScenesOfLevels(int first, int count) {
        std::vector<std::string> scenes;
        for (int i = 0; i < count; ++i) {
            // Each level is loaded and waited for before the next, so no request falls into a
            // running switch.
            LoadLevelScene(first + i);
            scenes.push_back(SceneAfterSwitch());
        }
        return scenes;
    }

    std::string Boot() {
        StartWithLevels(12);
        OpenScene("Preload");
        StepSeconds(0.5f);
        // Preload stays for the first half second. The switch to a level falls into the second
        // one.
        EXPECT_EQ(SceneLoading::ActiveScene(), "Preload");
        return SceneAfterSwitch();
    }

    static bool PopupShown() { return static_cast<bool>(Scene::Find("LoadingPopup")); }

    Services::ScriptedServices services;
};

TEST_F(SceneFlowTest, BootsIntoTheFirstLevelAndLaterIntoTheOneReached) {
    EXPECT_EQ(Boot(), "L0");
    EXPECT_TRUE(services.bannerShown);
    EXPECT_TRUE(SoundManager::InstanceExists());

    // Completing level 7 unlocks level 8. Completing level 4 afterwards would unlock only level 5,
    // and must not take the player back.
    ScenesOfLevels(7, 1);
    LevelComplete();
    ScenesOfLevels(4, 1);
    LevelComplete();
    EXPECT_EQ(Boot(), "L8");
    EXPECT_EQ(currentLevel, 8);
}

TEST_F(SceneFlowTest, ASwitchShowsThePopupThenSavesThenLoads) {
    StartWithLevels(1);
    PlayerData::SetNumberOfDiamonds(5);
    LoadLevelScene(0);
    // The first step only shows the popup; nothing has been written yet. The save comes with the
    // second step, while the scene is still the old one.
    Step();
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(Files::Exists(DataManager::FilePath()));
    Step();
    // Flushing first makes sure that the check doesn't depend on when the file gets written.
    DataManager::Flush();
    EXPECT_TRUE(Files::Exists(DataManager::FilePath()));
    EXPECT_EQ(SceneLoading::ActiveScene(), "");

    StepSeconds(0.25f);
    EXPECT_EQ(SceneLoading::ActiveScene(), "L0");
    EXPECT_TRUE(PopupShown());
    StepSeconds(0.15f);
    // The level has no objects of its own, so an empty scene means that the popup is gone too.
    EXPECT_TRUE(Scene::Roots().empty());

    Restart();
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 5);
}

TEST_F(SceneFlowTest, LeavingTheGameSaves) {
    PlayerData::SetNumberOfDiamonds(5);
    // Quitting is requested before the loop runs, so the value can only be saved on the way out.
    Application::Quit();
    application->Run();
    Restart();
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 5);
}

TEST_F(SceneFlowTest, GoingIntoTheBackgroundSavesAtOnce) {
    // Reads the saved value while the program still runs. It drops the data in memory first, so
    // that the number must come from the file, and quits only afterwards, because quitting saves
    // as well and would hide a missing save.
    struct Reader final : Behaviour {
        void Update() override {
            DataManager::Unload();
            savedDiamonds = PlayerData::NumberOfDiamonds();
            Application::Quit();
        }

        int savedDiamonds = 0;
    };
    const Reader& reader = Scene::CreateObject("Reader").AddComponent<Reader>();
    PlayerData::SetNumberOfDiamonds(5);

    // The event waits in the queue before the loop starts, so it is handled ahead of the reader's
    // first update.
    SDL_Event event{.type = SDL_APP_WILLENTERBACKGROUND};
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    application->Run();
    EXPECT_EQ(reader.savedDiamonds, 5);
}

TEST_F(SceneFlowTest, PastTheListTheLaterLevelsComeRoundInAFixedShuffle) {
    StartWithLevels(16);
    // With 16 levels, L10 to L15 are the ones that come round. Any six numbers in a row past the
    // list hold each of them once, wherever in the round they begin.
    const std::vector<std::string> inOrder = ScenesOfLevels(10, 6);
    const std::vector<std::string> round = ScenesOfLevels(18, 6);
    EXPECT_THAT(round, testing::UnorderedElementsAreArray(inOrder));
    EXPECT_NE(round, inOrder);

    StartWithLevels(16);
    // Level 60 is 42 after level 18, which is seven rounds of six, so the same order must appear
    // again, even after a restart.
    EXPECT_EQ(ScenesOfLevels(60, 6), round);
}

TEST_F(SceneFlowTest, AShortListRepeatsFromItsStart) {
    StartWithLevels(10);
    // Ten levels leave none from L10 on to repeat, so the whole list starts over: level 10 is L0
    // and level 11 is L1.
    EXPECT_THAT(ScenesOfLevels(9, 3), ElementsAre("L9", "L0", "L1"));
}

TEST_F(SceneFlowTest, NumbersNeitherGoNegativeNorOverflow) {
    constexpr int Highest = std::numeric_limits<int>::max();
    StartWithLevels(12);
    SetLastUnlockedLevel(-3);
    EXPECT_EQ(LastUnlockedLevel(), 0);

    ScenesOfLevels(Highest, 1);
    // A negative level is refused with an error before any popup appears, and the current level
    // stays the highest one. Completing it would unlock the number after it, which an int can't
    // hold, so the value stays where it is.
    LoadLevelScene(-1);
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre("There is no level -1"));
    EXPECT_TRUE(Scene::Roots().empty());
    LevelComplete();
    EXPECT_EQ(LastUnlockedLevel(), Highest);

    PlayerData::SetNumberOfDiamonds(Highest);
    PlayerData::AddDiamonds(1);
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), Highest);
    PlayerData::SetNumberOfCompletedLevels(Highest);
    PlayerData::AddCompletedLevel();
    EXPECT_EQ(PlayerData::NumberOfCompletedLevels(), Highest);
    // There is no number after the highest one, so the next level is the same level again.
    LoadNextLevel();
    EXPECT_EQ(currentLevel, Highest);
}

TEST_F(SceneFlowTest, ASceneThatCannotBeLoadedLeavesTheOldOneRunning) {
    OpenSceneText("objects: [{name: Old}]");
    LoadScene("Atlantis");
    SceneAfterSwitch();
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("Atlantis")));
    // The old scene may only be cleared once the new one is known to load. The popup has to go in
    // either case, or it would cover the game.
    EXPECT_TRUE(Scene::Find("Old"));
    EXPECT_FALSE(PopupShown());
}

TEST_F(SceneFlowTest, TheCreativeButtonsWorkOnlyInTheirModeAndASecondTapSkipsNothing) {
    const std::string buttons = R"(
use: ScreenCanvas
components: [CreativeUIMono: {restartButton: Restart, skipButton: Skip}]
children:
  - {name: Restart, rect: {anchor: stretch, margin: [0, 0, 540, 0]}, components: [Button]}
  - {name: Skip, rect: {anchor: stretch, margin: [540, 0, 0, 0]}, components: [Button]})";
    const Vector2 restart{100, 500};
    const Vector2 skip{400, 500};
    StartWithLevels(5);
    ScenesOfLevels(1, 1);
    // The buttons must survive the switches that they start, as later taps need them.
    Scene::KeepAcrossLoads(Spawn(buttons));
    Tap(skip);
    Tap(restart);
    // A switch in progress has a SceneLoader object, so its absence shows that the taps did
    // nothing.
    EXPECT_FALSE(Scene::Find("SceneLoader"));

    CreativeHelper::SetCreativeMode(true);
    Tap(skip);
    // The second tap falls into the running switch. If it counted, the game would arrive at L3.
    Tap(skip);
    EXPECT_EQ(SceneAfterSwitch(), "L2");

    // Restarting leads to the scene that is already active, so only the number of loads shows that
    // it happened.
    const int loads = SceneLoading::LoadCount();
    Tap(restart);
    EXPECT_EQ(SceneAfterSwitch(), "L2");
    EXPECT_EQ(SceneLoading::LoadCount(), loads + 1);
}

}  // namespace
}  // namespace Game
