#include <gmock/gmock.h>

#include "engine/content/Resources.h"
#include "engine/input/Screen.h"
#include "engine/loop/SceneLoading.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/screens/selection/LevelSelectionUIComp.h"
#include "game/shell/creative/CreativeHelper.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "tests/support/GameTest.h"

namespace BroltGame::LevelSelection {
namespace {

class LevelSelectionTest : public Testing::GameTest {
protected:
    static const std::vector<Transform*>& Buttons() { return Named("Levels").GetTransform().Children(); }
};

TEST_F(LevelSelectionTest, ATapOpensItsLevelAndKeepsTheLevelNumber) {
    CustomSceneManager::currentLevel = 7;
    CreativeHelper::OpenLevelSelectionMenu();
    Step(2);

    const SceneObject& third = Buttons().at(2)->GetSceneObject();
    const auto& parts = third.GetComponent<LevelSelectionUISerialized>()->t;
    EXPECT_EQ(parts.flagNameText->text, "ITALY");
    EXPECT_EQ(parts.flagImage->sprite, Resources::Load<Texture>("flags/italy.svg"));

    TapOn(third);
    StepSeconds(0.5f);
    EXPECT_EQ(SceneLoading::ActiveScene(), "Italy");
    EXPECT_EQ(CustomSceneManager::currentLevel, 7);
}

TEST_F(LevelSelectionTest, EveryButtonIsWithinReachAboveTheBannerOnEveryShapeOfScreen) {
    for (const int height : {960, 1200, 720}) {
        options.height = height;
        Restart();
        OpenScene("LevelSelectionScene");
        Step(2);

        ASSERT_FALSE(Buttons().empty());
        const Rect aboveBanner{{0, Screen::Height() * 130 / 1920}, Screen::Size() * Vector2{1, 0.9f}};
        for (Transform* button : Buttons()) {
            for (const Vector2& corner : {Vector2{0.02f}, Vector2{0.98f}}) {
                const Vector2 point = ScreenPointOf(button->GetSceneObject(), corner);
                ASSERT_TRUE(aboveBanner.Contains(point)) << height;
                ASSERT_EQ(Engine::UI::ControlAt(point), button->GetSceneObject().GetComponent<Button>().Get())
                    << height;
            }
        }
    }
}

}  // namespace
}  // namespace BroltGame::LevelSelection
