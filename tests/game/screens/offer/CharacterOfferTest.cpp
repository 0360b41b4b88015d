#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/player/PlayerData.h"
#include "tests/game/screens/LevelScreenTest.h"

namespace BroltGame {
namespace {

class CharacterOfferTest : public LevelScreenTest {
protected:
    /// Only the last Rare character is left to be offered.
    void SetUp() override {
        LevelScreenTest::SetUp();
        CharacterManager& characters = *CharacterManager::Instance();
        offered = characters.rareCharacters.back().id;
        for (const auto& character : characters.rareCharacters) {
            if (character.id != offered) characters.UnlockCharacter(character.id);
        }

        PlayerData::SetNumberOfCompletedLevels(3);
        OpenLevel();
        levelPipeline = Graphics::ActivePipeline();
        BeginRun();
        Win();
    }

    void AwaitOffer() { StepSeconds(1.8f); }
    static bool IsLevelDrawn() { return Layers::Contains(Camera::Main()->cullingMask, Named("Track").layer); }

    std::string offered;
    std::shared_ptr<RenderPipelineAsset> levelPipeline;
};

TEST_F(CharacterOfferTest, OnlyAWatchedVideoWinsTheCharacter) {
    AwaitOffer();
    TapForVideo("UnlockButton", Video::Unavailable);
    TapForVideo("UnlockButton", Video::ClosedEarly);
    EXPECT_FALSE(CharacterManager::Instance()->IsUnlocked(offered));

    TapForVideo("UnlockButton", Video::Watched);
    EXPECT_THAT(services.placements, testing::AllOf(testing::SizeIs(3), testing::Each("CharacterPopup")));
    EXPECT_FALSE(IsShown("LevelCharacterPopup"));

    Restart();
    EXPECT_TRUE(CharacterManager::Instance()->IsUnlocked(offered));
    EXPECT_EQ(CharacterManager::CurrentCharacterId(), offered);
}

TEST_F(CharacterOfferTest, ItCanBeDeclinedAfterTwoSecondsAndLeavesAllAsItWas) {
    services.ShowBanner();
    AwaitOffer();
    TapOn("DeclineButton");
    EXPECT_FALSE(services.bannerShown);
    EXPECT_NE(Graphics::ActivePipeline(), levelPipeline);
    EXPECT_FALSE(IsLevelDrawn());

    StepSeconds(2);
    TapOn("DeclineButton");
    EXPECT_TRUE(services.bannerShown);
    EXPECT_EQ(Graphics::ActivePipeline(), levelPipeline);
    EXPECT_TRUE(IsLevelDrawn());
    EXPECT_FALSE(CharacterManager::Instance()->IsUnlocked(offered));

    TapForVideo("MultiplierButton", Video::Watched);
    StepSeconds(2);
    EXPECT_EQ(CurrentScene(), "MapScene");
}

TEST_F(CharacterOfferTest, ItIsUpBeforeThePlayerCanContinue) {
    while (!IsShown("ContinueButton")) Step();
    EXPECT_TRUE(IsShown("LevelCharacterPopup"));
    TapOn("ContinueButton");
    AwaitSceneSwitch();
    EXPECT_EQ(CurrentScene(), "France");
}

TEST_F(CharacterOfferTest, AMultiplierDoesNotCarryThePlayerPastTheOffer) {
    TapForVideo("MultiplierButton", Video::Watched);
    StepSeconds(3);

    EXPECT_TRUE(IsShown("LevelCharacterPopup"));
}

TEST_F(CharacterOfferTest, ItStaysAwayWhenTheCharacterWasUnlockedMeanwhile) {
    CharacterManager::Instance()->UnlockAll();
    AwaitOffer();

    EXPECT_FALSE(IsShown("LevelCharacterPopup"));
}

}  // namespace
}  // namespace BroltGame
