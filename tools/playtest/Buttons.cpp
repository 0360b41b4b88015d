#include "tools/playtest/Buttons.h"

#include "engine/input/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"

namespace Playtest {

using namespace Engine;

ButtonChoice AnyButton() {
    return {"any button", [](const Button&) { return true; }};
}

ButtonChoice ThisButton(Ref<Button> button) {
    return {"the button " + button->GetSceneObject().name,
            [button](const Button& other) { return &other == button.Get(); }};
}

ButtonChoice ButtonNamed(const std::string& name) {
    return {"the button " + name, [name](const Button& button) { return button.GetSceneObject().name == name; }};
}

std::vector<Vector2> ReachableButtons(const ButtonChoice& choice) {
    std::vector<Vector2> points;
    for (const Ref<Button> button : Scene::FindObjectsOfType<Button>()) {
        const Ref<Canvas> canvas = Canvas::RootOf(button->GetTransform());
        if (!canvas || canvas->renderMode == RenderMode::World || !choice.matches(*button)) continue;

        const RectTransform& rect = button->GetRectTransform();
        const Vector2 middle = UI::LocalPointToScreenPoint(rect, rect.GetRect().Center());
        if (Rect{{0, 0}, Screen::Size()}.Contains(middle) && UI::ControlAt(middle) == button.Get()) {
            points.push_back(middle);
        }
    }
    return points;
}

bool IsReachable(const ButtonChoice& choice) { return !ReachableButtons(choice).empty(); }

void TapButton(Playthrough& game, const ButtonChoice& choice) {
    constexpr float RestingDrift = 2;  // pixels a frame

    std::vector<Vector2> points;
    const auto atRest = [&] {
        const std::vector<Vector2> before = std::exchange(points, ReachableButtons(choice));
        return !points.empty() && !before.empty() && glm::distance(points.front(), before.front()) < RestingDrift;
    };
    game.WaitUntil(atRest, choice.description);
    game.Tap(points.front());
}

}  // namespace Playtest
