#include <gmock/gmock.h>

#include "engine/content/Resources.h"
#include "engine/loop/SceneLoading.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/screens/map/CountryComp.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoggedLines.h"
#include "tests/support/Pixels.h"

namespace BroltGame::Map {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int LastLevel = 29;
constexpr float WholeTravel = 3.5f;  // seconds, with the waits before it

class MapSceneTest : public Testing::GameTest {
protected:
    /// Every level is the same empty scene.
    void SetUp() override {
        GameTest::SetUp();
        Resources::Define("scenes/AnyLevel.yaml", "objects: []");
        Resources::Define("data/DefLevelList.yaml", "levels: [AnyLevel]");
    }

    void OpenAfter(int level) {
        CustomSceneManager::currentLevel = level;
        OpenScene("MapScene");
        Step();
    }

    static void DefineJourney(const std::vector<std::string>& countries) {
        std::string levels;
        for (const std::string& name : countries) {
            levels += "{flagName: " + name + ", flagSprite: flags/france.svg, scene: AnyLevel}, ";
        }
        Resources::Define("templates/Journey.yaml", "components: [MapMono: {levels: [" + levels + "]}]");
    }

    void ExpectToReachLevel(int level) {
        StepSeconds(1);
        EXPECT_EQ(SceneLoading::ActiveScene(), "AnyLevel");
        EXPECT_EQ(CustomSceneManager::currentLevel, level);
    }

    static const CountryComp& Country(const std::string& name) {
        return Named(name).GetComponent<CountrySerialized>()->t;
    }
    static Vector3 Park(const std::string& country) { return Country(country).parkPosition->Position(); }
    static Vector3 PositionOf(const std::string& name) { return Named(name).GetTransform().Position(); }
    static std::string TextOf(const std::string& name) { return Named(name).GetComponentInChildren<Text>()->text; }

    static float RevealRadius(const std::string& country) {
        return Country(country).meshRenderer->SharedMaterial()->GetFloat("_Radius");
    }

    static std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        for (const Ref<Text>& label : Named("Names").GetComponentsInChildren<Text>()) names.push_back(label->text);
        return names;
    }

    /// Whether the point lies on the face of its country, which the land's top holds at the point's height.
    static bool IsOnTopOf(const CountrySerialized& country, Vector3 point) {
        const Mesh& mesh = *country.GetSceneObject().GetComponent<MeshFilter>()->mesh;
        const Transform& transform = country.GetTransform();
        const std::vector<int>& corners = mesh.Triangles();
        const auto flat = [&](int corner) { return transform.TransformPoint(mesh.Vertices().at(corners[corner])); };
        const auto side = [&](Vector3 a, Vector3 b) {
            return (b.x - a.x) * (point.z - a.z) - (b.z - a.z) * (point.x - a.x);
        };

        for (int i = 0; i + 2 < std::ssize(corners); i += 3) {
            const Vector3 a = flat(i), b = flat(i + 1), c = flat(i + 2);
            if (std::max({std::abs(a.y - point.y), std::abs(b.y - point.y), std::abs(c.y - point.y)}) > 0.01f) continue;
            const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
            if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
        }
        return false;
    }

    Color ColorAt(Vector3 point) {
        StepAndDraw();
        return Testing::PixelAt(*Graphics::Screenshot(), Vector2(Camera::Main()->WorldToViewportPoint(point)));
    }
};

TEST_F(MapSceneTest, TheCharacterTravelsToTheNextCountryAndContinueOpensItsLevel) {
    OpenAfter(1);
    const Vector3 italy = Park("Italy");
    const Vector3 cameraOffset = PositionOf("Camera") - Park("Germany");
    EXPECT_THAT(ShownNames(), UnorderedElementsAre(".Germany", ".Italy"));
    EXPECT_EQ(TextOf("Discovered"), "DISCOVERED %3");
    EXPECT_GT(RevealRadius("France"), 200);
    EXPECT_EQ(RevealRadius("Germany"), 0);
    EXPECT_FALSE(Scene::Find("Placeholder"));

    StepSeconds(1.4f);
    EXPECT_EQ(TextOf("Discovered"), "DISCOVERED %7");
    EXPECT_EQ(PositionOf("Traveller"), Park("Germany"));
    EXPECT_EQ(PositionOf("MapFlag"), Park("Germany"));
    EXPECT_EQ(Named("MapFlag").GetTransform().LocalScale(), Vector3(1));
    EXPECT_GT(RevealRadius("Germany"), 30);

    StepSeconds(1.4f);
    TapOn("Continue");  // not there yet
    EXPECT_EQ(RevealRadius("Italy"), 0);

    StepSeconds(8);
    ASSERT_EQ(SceneLoading::ActiveScene(), "MapScene");
    EXPECT_LT(Distance(PositionOf("Traveller"), italy), 0.01f);
    EXPECT_LT(Distance(PositionOf("Camera"), italy + cameraOffset), 1);
    EXPECT_EQ(RevealRadius("Italy"), 200);
    EXPECT_EQ(TextOf("Continue"), "PLAY Italy");

    TapOn("Continue");
    ExpectToReachLevel(2);
}

TEST_F(MapSceneTest, FlagsLieUprightAndUnmirroredOnTheMainland) {
    constexpr Vector3 Sideways{8, 0, 0};
    constexpr Vector3 Northwards{0, 0, 8};

    OpenAfter(0);
    StepSeconds(1.3f);
    EXPECT_THAT(ColorAt(Park("France") - Sideways + Northwards / 3.0f), Testing::LooksLike(Color{0, 0.33f, 0.64f}));

    StepSeconds(WholeTravel);
    EXPECT_THAT(ColorAt(Park("Germany") + Northwards), Testing::LooksLike(Colors::Black));
}

TEST_F(MapSceneTest, EveryCountryHasItsParkPointOnItsOwnLand) {
    OpenAfter(0);
    for (const Ref<CountrySerialized>& country : Scene::FindObjectsOfType<CountrySerialized>())
        EXPECT_TRUE(IsOnTopOf(*country, country->t.parkPosition->Position())) << country->t.name;
}

TEST_F(MapSceneTest, TheReachedCountryBobsWithoutDrifting) {
    OpenAfter(0);
    StepSeconds(WholeTravel + 10);

    std::vector<float> heights;
    for (int frame = 0; frame < 40; ++frame, Step()) heights.push_back(PositionOf("Germany").y);
    EXPECT_NEAR(std::ranges::min(heights), -0.25f, 0.01f);
    EXPECT_NEAR(std::ranges::max(heights), 0, 0.01f);
}

TEST_F(MapSceneTest, TheLastMappedLevelCelebratesWithoutATravel) {
    OpenAfter(LastLevel);
    EXPECT_THAT(Testing::TakeInfos(), Contains("LAST LEVEL"));
    EXPECT_THAT(Testing::TakeWarnings(), IsEmpty()) << "every level has its country";

    StepSeconds(1);
    EXPECT_TRUE(Named("Confetti").ActiveSelf());
    EXPECT_EQ(PositionOf("Traveller"), Park("Japan"));
    EXPECT_EQ(PositionOf("MapFlag"), Park("Japan"));
    EXPECT_GT(RevealRadius("Vietnam"), 200);
    EXPECT_THAT(ShownNames(), ElementsAre(".Japan"));
    EXPECT_EQ(TextOf("Discovered"), "DISCOVERED %100");
    EXPECT_EQ(TextOf("Continue"), "CONTINUE");

    TapOn("Continue");
    ExpectToReachLevel(LastLevel + 1);
}

TEST_F(MapSceneTest, PastTheMapTheNextLevelOpensAtOnce) {
    OpenAfter(LastLevel + 1);
    ExpectToReachLevel(LastLevel + 2);
}

TEST_F(MapSceneTest, OpenedWithoutALevelItShowsTheLastTravel) {
    LocalizationManager::SetLanguageCode("de");
    OpenAfter(CustomSceneManager::NoLevel);
    StepSeconds(WholeTravel);
    EXPECT_EQ(TextOf("Continue"), "SPIELEN: Japan");

    TapOn("Continue");
    ExpectToReachLevel(LastLevel);
}

TEST_F(MapSceneTest, ALevelWithoutACountryOfItsOwnIsLeftOut) {
    DefineJourney({"FRANCE", "Atlantis", "Belgium", "france", "Peru", "Chile", "Ghana", "Laos"});
    OpenAfter(2);
    EXPECT_THAT(Testing::TakeWarnings(), ElementsAre("Atlantis", "france"));
    EXPECT_EQ(PositionOf("Traveller"), Park("France"));

    StepSeconds(WholeTravel);
    EXPECT_EQ(TextOf("Continue"), "PLAY Belgium");
    EXPECT_EQ(TextOf("Discovered"), "DISCOVERED %38");
}

TEST_F(MapSceneTest, WithFewerThanTwoCountriesItGoesOnToTheNextLevel) {
    DefineJourney({"France", "Atlantis"});
    OpenAfter(0);
    EXPECT_EQ(Testing::TakeErrors().size(), 1);
    ExpectToReachLevel(1);
}

}  // namespace
}  // namespace BroltGame::Map
