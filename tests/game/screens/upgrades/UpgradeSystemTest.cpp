/*
 * Checks the upgrades from their level tables up to the buttons in a level: price, refusal,
 * purchase, free offer and the effect on flag, speed and diamonds. Tests set the player's diamonds
 * or saved levels first and open the level afterwards, so that the buttons and bonus diamonds are
 * built from those values. Effects are read from the level's entities, and Restart separates what
 * was saved from what was only in memory.
 */
#include "game/screens/upgrades/UpgradeSystem.h"

#include "framework/save/DataManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/player/PlayerData.h"
#include "scene/objects/AnimatorComp.h"
#include "tests/game/screens/LevelScreenTest.h"

namespace BroltGame::UpgradeSystem {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Type = UpgradeUIComp::Type;
using Bonus = UpgradeSystem::BonusCollectibleComp;

class UpgradeSystemTest : public LevelScreenTest {
protected:
    // The 30 diamonds of this level are also the upper limit for its bonus diamonds, which the
    // last test relies on.
    void OpenLevelWithDiamonds() {
        OpenSceneText("{extends: LevelBase, objects: [{use: Diamond, at: 40, repeat: 30, every: 2}]}");
        Step();
    }

    // Reads the first entity of the filter, so a level with a player and flag must be open before
    // the call.
    static float FlagLength() { return LevelWorld().GetFilter<Filter<PlayerComp, FakeFlagComp>>().Get2(0).length; }
    // Counts only collectibles that also carry Bonus, which leaves out the diamonds the level was
    // authored with.
    static int BonusDiamonds() { return LevelWorld().GetFilter<Filter<CollectibleComp, Bonus>>().NumberOfEntities(); }
};

TEST_F(UpgradeSystemTest, StatesFollowTheTables) {
    // The saved levels sit at the edges of the tables. A saved -3 reads as level 0, Speed is maxed
    // at 10 and FlagLenght at 18, while Earnings still goes on at 20. A maxed upgrade keeps
    // reporting its last price, 1500.
    const struct {
        Type type;
        int saved;
        int level;
        bool maxed;
        int price;
    } cases[] = {
        {Type::Speed, 9, 9, false, 1500},     {Type::Speed, 10, 10, true, 1500},
        {Type::FlagLenght, -3, 0, false, 50}, {Type::FlagLenght, 18, 18, true, 1500},
        {Type::Earnings, 2, 2, false, 200},   {Type::Earnings, 20, 20, false, 1500},
    };
    // Equals the price of Earnings at level 2, so that case proves that having exactly the price
    // is enough.
    PlayerData::SetNumberOfDiamonds(200);

    for (const auto& test : cases) {
        UpgradeSystem::SetLevel(test.type, test.saved);
        EXPECT_THAT(UpgradeSystem::GetState(test.type),
                    testing::FieldsAre(test.level, test.maxed, test.price <= 200, test.price))
            << test.saved;
    }
}

TEST_F(UpgradeSystemTest, ANewPlayerWithoutDiamondsIsRefused) {
    // One diamond short of the first price of 50.
    PlayerData::SetNumberOfDiamonds(49);
    OpenLevelWithDiamonds();
    TapOn("LengthUpgrade");
    Step();

    EXPECT_THAT(TextsOf("LengthUpgrade"), ElementsAre("LENGTH", "LVL 1", "50"));
    EXPECT_THAT(TextsOf("EarningsUpgrade"), ElementsAre("EARNINGS", "LVL 1", "50"));
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 49);
    EXPECT_EQ(BonusDiamonds(), 0);
    // The refusal is visible as a movement of the diamond counter, whose rotation has left the
    // identity one frame after the tap.
    EXPECT_NE(Named("DiamondCounter").GetTransform().LocalRotation(), Quaternion{});
}

TEST_F(UpgradeSystemTest, TheLevelTextsAreTheSameInEveryLanguage) {
    LocalizationManager::SetLanguageCode(LocalizationManager::German);
    // Levels are stored from 0 but shown from 1, so the saved 2 of Earnings reads LVL 3. Only the
    // titles are translated; LVL, Maxed and the dashes stay as they are.
    UpgradeSystem::SetLevel(Type::FlagLenght, 18);
    UpgradeSystem::SetLevel(Type::Earnings, 2);
    OpenLevelWithDiamonds();

    EXPECT_THAT(TextsOf("LengthUpgrade"), ElementsAre("LÄNGE", "Maxed", "---"));
    EXPECT_THAT(TextsOf("EarningsUpgrade"), IsSupersetOf({"GEWINN", "LVL 3"}));
}

TEST_F(UpgradeSystemTest, ABoughtUpgradeActsAtOnceAndIsSaved) {
    PlayerData::SetNumberOfDiamonds(60);
    OpenLevelWithDiamonds();
    // Taken before the purchase, so the test holds for whatever flag length the level is authored
    // with.
    const float authored = FlagLength();
    TapOn("LengthUpgrade");
    EXPECT_EQ(FlagLength(), authored + 1);
    // The first level costs 50, which leaves 10 of the 60 diamonds.
    EXPECT_THAT(TextsOf("DiamondCounter"), ElementsAre("10"));
    EXPECT_THAT(TextsOf("LengthUpgrade"), Contains("LVL 2"));

    // After the restart both the longer flag and the reduced diamonds have to come from the save.
    Restart();
    OpenLevelWithDiamonds();
    EXPECT_EQ(FlagLength(), authored + 1);
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 10);
}

TEST_F(UpgradeSystemTest, TheOfferedUpgradeIsWonByAWatchedVideoAndAMaxedOneByNothing) {
    // Written straight under the save key, beyond level 18 where this upgrade is maxed.
    DataManager::SetInt("flag_length_level", 25);
    PlayerData::SetNumberOfDiamonds(5000);
    OpenLevelWithDiamonds();
    TapOn("LengthUpgrade");
    EXPECT_THAT(TextsOf("LengthUpgrade"), ElementsAre("LENGTH", "Maxed", "---"));
    EXPECT_EQ(UpgradeSystem::ExtraLenght(), 11.5f);
    EXPECT_THAT(TextsOf("EarningsUpgrade"), Contains("FREE"));

    TapForVideo("EarningsUpgrade", Video::Unavailable);
    EXPECT_THAT(services.placements, IsEmpty());
    TapForVideo("EarningsUpgrade", Video::ClosedEarly);
    EXPECT_EQ(BonusDiamonds(), 0);
    TapForVideo("EarningsUpgrade", Video::Watched);
    EXPECT_THAT(services.placements, ElementsAre("UpgradeEarnings", "UpgradeEarnings"));
    // Nothing was charged, neither for the tap on the maxed upgrade nor for the one won by video,
    // although 5000 would have paid for both.
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 5000);
    EXPECT_EQ(BonusDiamonds(), 25);

    OpenLevel();
    Restart();
    // The default of 0 differs from the expected 1, so a level lost in the restart cannot pass
    // unnoticed.
    EXPECT_EQ(DataManager::GetInt("earnings_level", 0), 1);
}

TEST_F(UpgradeSystemTest, ALevelMayBringASpeedButtonAndLosesItsTutorial) {
    PlayerData::SetNumberOfDiamonds(50);
    // LevelBase is extended by a tutorial object and a Speed button. The 50 diamonds set above pay
    // for exactly one first level.
    OpenSceneText(R"({extends: LevelBase, objects: [
        {name: Lesson, components: [SceneObjectEntity, TutorialSerialized]},
        {use: ScreenCanvas, children: [{use: UpgradeButton, name: SpeedUpgrade, type: Speed}]}]})");
    Step();
    TapOn("SpeedUpgrade");

    // Speed acts on the animator of the player's first character entity, so the result is read
    // there.
    const Entity carrier = LevelWorld().GetFilter<Filter<PlayerComp, FakeFlagComp>>().Get1(0).characterEntities.at(0);
    EXPECT_EQ(carrier.GetComponent<AnimatorComp>().animator->speed, 1.25f);
    EXPECT_EQ(UpgradeSystem::SpeedLevel(), 1);
    EXPECT_FALSE(IsShown("Lesson"));
}

TEST_F(UpgradeSystemTest, ALevelGetsNoMoreBonusDiamondsThanItHasOfItsOwn) {
    // With Earnings this high the cap decides: the level has 30 diamonds of its own and gets 30
    // bonus ones.
    UpgradeSystem::SetLevel(Type::Earnings, 99);
    OpenLevelWithDiamonds();

    EXPECT_EQ(BonusDiamonds(), 30);
}

}  // namespace
}  // namespace BroltGame::UpgradeSystem
