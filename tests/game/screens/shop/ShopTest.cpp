#include <gmock/gmock.h>

#include <filesystem>

#include "ecs/DTime.h"
#include "ecs/Filter.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/loop/SceneLoading.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Control.h"
#include "engine/ui/UI.h"
#include "framework/save/DataManager.h"
#include "game/level/carriers/CharacterComp.h"
#include "game/screens/shop/CharacterContainerComp.h"
#include "game/screens/shop/CharacterShopController.h"
#include "game/screens/shop/CharacterUIComp.h"
#include "game/screens/shop/ShopButtons.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/creative/CreativeHelper.h"
#include "game/shell/player/PlayerData.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"
#include "services/standins/ScriptedServices.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoggedLines.h"
#include "tests/support/Poses.h"

namespace TheGame {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using Video = Services::ScriptedServices::Video;

constexpr const char* Runner = CharacterManager::DefaultCharacterId;
constexpr const char* Chef = "character_chef";
constexpr const char* Punk = "character_punk";  // on the second page
constexpr const char* Pirate = "character_pirate";
constexpr const char* Robot = "character_robot";

class ShopTest : public Testing::GameTest {
protected:
    void OpenShop() {
        OpenScene("CharacterShopScene");
        Step(2);
    }

    static Entity Cell(const std::string& id) {
        for (const Ref<CharacterUISerialized>& wrapper :
             Named("Panels").GetComponentsInChildren<CharacterUISerialized>(true)) {
            const Entity cell = SceneObjectEntity::FindEntity(wrapper.Get());
            if (cell.GetComponent<CharacterUIComp>().characterInfo.id == id) return cell;
        }
        throw std::out_of_range("No cell shows " + id);
    }

    static Vector2 PlaceOf(const std::string& id) { return ScreenPointOf(EntityExtensions::GetSceneObject(Cell(id))); }

    static bool IsWithinReach(const std::string& id) {
        const Control* control = Engine::UI::ControlAt(PlaceOf(id));
        return control && SceneObjectEntity::FindEntity(control) == Cell(id);
    }

    /// Drags the pages by so many UI units, and lets them settle.
    void DragPages(float units) {
        const Vector2 from = ScreenPointOf(Named("Panels"));
        Drag(from, from + Vector2(units / 1000 * Screen::Dpi(), 0));
        StepSeconds(1);
    }

    /// Waits for an advert's answer, if the tap asks for one.
    void TapCell(const std::string& id) {
        Tap(PlaceOf(id));
        Step(2);
    }

    static int Cost() { return Named("UnlockRandom").GetComponent<UnlockRandomSerialized>()->cost; }
    static Transform& Turntable() { return Named("Turntable").GetTransform(); }
    static SceneObject& Model() { return Turntable().GetChild(0).GetSceneObject(); }
    static std::string Badge(const std::string& id) {
        const auto& badge = Cell(id).GetComponent<CharacterRewardedUIComp>();
        return badge.rewardedContainer->ActiveSelf() ? badge.remainingRewardedText->text : "none";
    }

    Services::ScriptedServices services;
};

TEST_F(ShopTest, ADragPastATenthOfThePageTurnsItButNeverPastTheEnds) {
    OpenShop();
    const Vector2 firstPlace = PlaceOf(Runner);

    for (const auto& [units, secondPage] :
         {std::pair{-100.f, false}, {-120, true}, {-400, true}, {120, false}, {400, false}}) {
        DragPages(units);
        EXPECT_EQ(IsWithinReach(Punk), secondPage) << units;
        EXPECT_EQ(IsWithinReach(Runner), !secondPage) << units;
    }
    EXPECT_LT(Distance(PlaceOf(Runner), firstPlace), 0.5f);
}

TEST_F(ShopTest, ATabShowsItsTierAndASinglePageStaysPut) {
    OpenShop();
    EXPECT_FALSE(IsWithinReach(Pirate));
    TapOn("RareTab");
    EXPECT_TRUE(IsWithinReach(Pirate));
    EXPECT_FALSE(IsWithinReach(Runner));

    const Vector2 place = PlaceOf(Pirate);
    InputQueue::PressPointer(place);
    Step();
    InputQueue::MovePointer(place + Vector2(100, 0));
    Step();
    EXPECT_EQ(PlaceOf(Pirate), place);
}

TEST_F(ShopTest, OnlyAnOwnedCharacterCanBeChosenAndItRunsOnInStep) {
    CharacterManager::Instance()->UnlockCharacter(Punk);
    OpenShop();
    TapCell(Chef);
    EXPECT_EQ(Model().name, "Runner");
    EXPECT_FALSE(Cell(Chef).GetComponent<CharacterUIComp>().characterImage->Enabled());

    DragPages(-300);
    const auto phase = [] { return Model().GetComponent<Animator>()->CurrentState(0).normalizedTime; };
    const float before = phase();
    TapCell(Punk);
    EXPECT_EQ(Model().name, "Punk");
    EXPECT_EQ(Turntable().ChildCount(), 1);
    EXPECT_NEAR(phase(), before + 0.2f, 0.2f);

    Restart();
    OpenShop();
    EXPECT_TRUE(IsWithinReach(Punk)) << "it opens on the current character's page";
    const CharacterUIComp& cell = Cell(Punk).GetComponent<CharacterUIComp>();
    EXPECT_EQ(cell.backgroundImage->sprite, cell.selectedSprite);
}

TEST_F(ShopTest, TooFewDiamondsOnlySwingTheCounter) {
    OpenShop();
    PlayerData::SetNumberOfDiamonds(Cost() - 1);
    const Transform& counter = Named("DiamondCounter").GetTransform();

    for (int refusal = 0; refusal < 2; ++refusal) {
        TapOn("UnlockRandom");
        Step();
        EXPECT_GT(Angle(counter.LocalRotation(), {}), 2);
    }
    StepSeconds(0.5f);
    EXPECT_THAT(counter.LocalRotation(), Testing::IsTurned(Quaternion()));
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), Cost() - 1);
    EXPECT_THAT(CharacterManager::UnlockedCharacters(), ElementsAre(Runner));
}

TEST_F(ShopTest, APurchaseIsSavedAtOnceAndItsCharacterCarriesTheFlagAfterARestart) {
    OpenShop();
    PlayerData::SetNumberOfDiamonds(Cost());
    TapOn("UnlockRandom");
    const std::string bought = Model().name;
    ASSERT_NE(bought, "Runner");

    Restart();
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 0);
    EXPECT_THAT(CharacterManager::UnlockedCharacters(), ElementsAre(Runner, CharacterManager::CurrentCharacterId()));

    OpenShop();
    TapOn("Close");
    StepSeconds(1);
    ASSERT_EQ(SceneLoading::ActiveScene(), "France");
    std::vector<std::string> carriers;
    for (const auto& carrier : Scene::FindObjectsOfType<CharacterSerialized>())
        carriers.push_back(carrier->GetSceneObject().name);
    EXPECT_THAT(carriers, ElementsAre(bought, bought));
}

TEST_F(ShopTest, ThePaymentAndTheCharacterAreSavedInOneWrite) {
    OpenShop();
    PlayerData::SetNumberOfDiamonds(Cost());
    BroltLib::DataManagement::DataManager::Flush();
    const auto saveFile = std::filesystem::directory_iterator(dataFolder.Path())->path();
    std::filesystem::remove(saveFile);
    std::filesystem::create_directory(saveFile);  // from now on each write logs an error

    TapOn("UnlockRandom");
    BroltLib::DataManagement::DataManager::Flush();
    EXPECT_THAT(Testing::TakeErrors(), SizeIs(1));
    std::filesystem::remove(saveFile);
}

TEST_F(ShopTest, PurchasesGiveEachGoodCharacterOnceAndThenCostNothing) {
    OpenShop();
    const int goodCharacters = static_cast<int>(CharacterManager::Instance()->goodCharacters.size());
    PlayerData::SetNumberOfDiamonds(Cost() * goodCharacters);

    for (int i = 0; i < goodCharacters + 1; ++i) TapOn("UnlockRandom");
    EXPECT_THAT(CharacterManager::UnlockedCharacters(), SizeIs(goodCharacters));
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), Cost());
}

TEST_F(ShopTest, TheThirdWatchedAdvertUnlocksAnEpicCharacter) {
    const auto tapRobot = [&](Video video) {
        services.video = video;
        TapCell(Robot);
        return Badge(Robot);
    };
    OpenShop();
    TapOn("EpicTab");
    EXPECT_EQ(tapRobot(Video::Unavailable), "0/3");
    EXPECT_EQ(tapRobot(Video::Watched), "1/3");
    EXPECT_EQ(tapRobot(Video::ClosedEarly), "1/3");
    EXPECT_EQ(tapRobot(Video::Watched), "2/3");

    Restart();
    OpenShop();
    TapOn("EpicTab");
    EXPECT_EQ(Model().name, "Runner");
    EXPECT_EQ(tapRobot(Video::Watched), "none");
    EXPECT_EQ(Model().name, "Robot");
    tapRobot(Video::Watched);
    EXPECT_THAT(services.placements, testing::AllOf(SizeIs(4), Each("CharacterShopEpic")));

    Restart();
    EXPECT_EQ(CharacterManager::CurrentCharacterId(), Robot);
}

TEST_F(ShopTest, OnlyAWatchedAdvertFliesDiamondsToTheCounter) {
    OpenShop();
    const int reward =
        Named("FreeDiamonds").GetComponent<Scripts::Character::CharacterMenuRewardedDiamondSerialized>()->nReward;

    for (Video video : {Video::Unavailable, Video::ClosedEarly, Video::Watched}) {
        services.video = video;
        TapOn("FreeDiamonds");
        Step(5);
        EXPECT_EQ(PlayerData::NumberOfDiamonds(), 0);
        StepSeconds(1.1f);
    }
    EXPECT_THAT(services.placements, ElementsAre("CharacterShopGem", "CharacterShopGem"));

    Restart();
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), reward);
}

TEST_F(ShopTest, AnAnswerThatComesAfterTheShopHasClosedIsDropped) {
    services.holdAdverts = true;
    OpenShop();
    EXPECT_FALSE(services.bannerShown);
    const auto showcaseLight = Graphics::ActivePipeline();
    TapOn("FreeDiamonds");

    OpenSceneText("objects: []");
    services.CloseHeldAdverts();
    StepSeconds(1);
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 0);
    EXPECT_TRUE(services.bannerShown);
    EXPECT_NE(Graphics::ActivePipeline(), showcaseLight);
}

TEST_F(ShopTest, ASlideSpinsTheShowcaseAndATapStopsIt) {
    OpenShop();
    const Vector2 sky = Screen::Size() * Vector2(0.3f, 0.75f);
    const auto turnDuring = [&](int frames) {
        const Quaternion before = Turntable().Rotation();
        Step(frames);
        return Inverse(before) * Turntable().Rotation();
    };

    Tap(sky);
    EXPECT_THAT(turnDuring(10), Testing::IsTurned(Quaternion()));

    InputQueue::PressPointer(sky);
    Step(30);
    InputQueue::MovePointer(sky + Vector2(Screen::Dpi(), 0));
    EXPECT_THAT(turnDuring(1), Testing::IsTurned(Quaternion::Euler(0, -50, 0)));
    InputQueue::ReleasePointer();
    EXPECT_NEAR(Angle(turnDuring(90), {}), 50, 5) << "100 degrees a second die away in one second";
}

TEST_F(ShopTest, ASlideThatHasTakenNoTimeGivesNoSpin) {
    OpenShop();
    CharacterShopController& shop = *Scene::FindObjectOfType<CharacterShopController>();
    InputQueue::PressPointer(Screen::Size() * Vector2(0.3f, 0.75f));
    Step();

    // The same press once more, in a frame of no length, which the clock cannot simulate.
    DTime::deltaTime = 0;
    shop.systemManager.Update();
    auto& turntables = shop.gameWorld.GetFilter<Filter<CharacterContainerComp, TransformComp>>();
    EXPECT_EQ(turntables.Get1(0).rotationSpeed, 0);
}

TEST_F(ShopTest, TheCreativeModeOwnsEveryCharacter) {
    CreativeHelper::SetCreativeMode(true);
    OpenShop();
    TapOn("RareTab");
    TapCell(Pirate);
    EXPECT_EQ(Model().name, "Pirate");
}

}  // namespace
}  // namespace TheGame
