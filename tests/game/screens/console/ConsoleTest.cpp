#include <gmock/gmock.h>

#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/loop/SceneLoading.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/save/DataManager.h"
#include "game/screens/console/DevStatsMono.h"
#include "game/screens/console/DevWindow.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/player/PlayerData.h"
#include "services/standins/ScriptedServices.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoggedLines.h"

namespace BroltGame::DeveloperWindow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

class ConsoleTest : public Testing::GameTest {
protected:
    void SetUp() override { Start(); }

    /// Starts the program in an empty level. The password is "Sesame".
    void Start() {
        Restart();
        Resources::Define("templates/console/DevWindow.yaml",
                          "{use: DevConsole, password: D9517CE9F26852B836E570337110963A}");
        Resources::Define("data/DefLevelList.yaml", "levels: [Empty]");
        Resources::Define("levels/Empty.yaml", "objects: [{use: DevTools}]");
        OpenScene("Empty");
    }

    /// L and R are taps in the upper half, l in the lower.
    void TapSides(std::string_view sides) {
        for (const char side : sides) Tap({side == 'R' ? 500 : 40, side == 'l' ? 200 : 600});
    }

    void Open() { TapSides("RLRRLR"); }

    void OpenLoggedIn() {
        DevWindow::SetLoggedIn(true);
        Open();
    }

    void Type(const std::string& line) {
        TapOn("CommandField");
        InputQueue::TypeText(line);
        Step();
    }

    /// Gives what the line alone prints.
    std::string Send(const std::string& line) {
        TapOn("Clear");
        Type(line);
        TapOn("Send");
        return Shown("Output");
    }

    static std::string Shown(const std::string& label) { return Named(label).GetComponent<Text>()->text; }

    Services::ScriptedServices services;
};

TEST_F(ConsoleTest, OnlyTheWholeSequenceInTheUpperHalfOpensIt) {
    const std::pair<std::string, bool> attempts[]{
        {"RLRRL", false}, {"RLRRLR", true}, {"RlLRlRLR", true}, {"RRLRRLR", false}, {"RLLRLRRLR", true},
    };
    for (const auto& [taps, opens] : attempts) {
        OpenScene("Empty");
        TapSides(taps);
        EXPECT_EQ(DevWindow::InstanceExists(), opens) << taps;
    }

    TapSides("RLR");  // ignored while it is open
    TapOn("Close");
    EXPECT_FALSE(DevWindow::InstanceExists());
    Open();
    EXPECT_TRUE(DevWindow::InstanceExists());
}

TEST_F(ConsoleTest, ThePasswordIsHiddenAndAskedForOnlyOnce) {
    Open();
    EXPECT_EQ(Shown("Output"), "Enter password");
    for (const char* wrong : {"", "sesame", "help"}) EXPECT_EQ(Send(wrong), "Wrong Password\n");

    Type("Sesame and more");
    EXPECT_THAT(Shown("Typed"), Not(HasSubstr("Sesame")));
    InputQueue::PressKey(Key::Return);
    Step();
    EXPECT_EQ(Shown("Output"), "Welcome\n");
    EXPECT_THAT(Testing::TakeInfos(), testing::Each(Not(HasSubstr("Sesame"))));

    Start();
    Open();
    Type("max");
    EXPECT_THAT(Shown("Typed"), HasSubstr("max"));
    TapOn("Send");
    EXPECT_EQ(Shown("Output"), "Logged In\nShow Mediation Debugger\n");
}

TEST_F(ConsoleTest, ADigestCountsEachForeignCharacterAsOneQuestionMark) {
    EXPECT_EQ(DevWindow::CalculateMD5Hash("é国"), DevWindow::CalculateMD5Hash("??"));
}

TEST_F(ConsoleTest, WhatIsNoCommandPrintsTheHelp) {
    OpenLoggedIn();
    for (const char* line : {"HeLp", "", "dance"}) {
        EXPECT_THAT(Send(line),
                    testing::MatchesRegex("--Help--\nreset - .*\nlanguage <language_code> - sets language code\n"));
    }
}

TEST_F(ConsoleTest, CommandsReachTheStoreAndTheServices) {
    PlayerData::SetNumberOfDiamonds(77);
    OpenLoggedIn();
    EXPECT_THAT(Send("DATA"), HasSubstr(R"("intValues":[77])"));
    EXPECT_EQ(Send("unlockcharacters"), "Characters Unlocked\n");
    EXPECT_TRUE(CharacterManager::Instance()->AllUnlocked());
    DataManager::Save();

    EXPECT_EQ(Send("reset"), "reset data\n");
    EXPECT_EQ(Send("ab"), "");
    Send("max");
    EXPECT_THAT(services.screens, ElementsAre("cohorts", "mediation"));

    Start();
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 0);
    EXPECT_FALSE(DevWindow::LoggedIn());
}

TEST_F(ConsoleTest, ALanguageIsSavedAsTheTableSpellsIt) {
    OpenLoggedIn();
    EXPECT_EQ(Send("language PT"), "Language code set to: pt\n");
    EXPECT_EQ(Send("language ZH-tw"), "Language code set to: zh-TW\n");
    Start();
    EXPECT_EQ(LocalizationManager::LanguageCode(), "zh-TW");
}

TEST_F(ConsoleTest, ABadArgumentChangesNothingAndAGoodLevelOpens) {
    OpenLoggedIn();
    for (const char* line :
         {"language", "level", "level  1", "level 1x", "level -1", "level +-0", "level 2147483648"}) {
        EXPECT_EQ(Send(line), "") << line;
        EXPECT_THAT(Testing::TakeErrors(), SizeIs(1)) << line;
    }
    EXPECT_EQ(CustomSceneManager::currentLevel, CustomSceneManager::NoLevel);

    Send("level +12");
    StepSeconds(0.5f);
    EXPECT_EQ(CustomSceneManager::currentLevel, 12);
    EXPECT_FALSE(DevWindow::InstanceExists());
}

TEST_F(ConsoleTest, TheStatisticsAreForThoseWhoHaveLoggedIn) {
    Step();
    EXPECT_FALSE(Scene::FindObjectOfType<DevStatsMono>());

    DevWindow::SetLoggedIn(true);
    DataManager::Save();
    options.simulatedFrameRate = 32;
    Start();
    const Ref<DevStatsMono> stats = Scene::FindObjectOfType<DevStatsMono>();
    EXPECT_THAT(stats->Lines(),
                ElementsAre("Cohort: Default, DefLevelList, lvl: -1", "FPS: 0, FPS MEAN(15 frame): 0 "));
    Step(20);
    EXPECT_EQ(stats->Lines()[1], "FPS: 32, FPS MEAN(15 frame): 32 ");
}

}  // namespace
}  // namespace BroltGame::DeveloperWindow
