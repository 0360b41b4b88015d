#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "scene/binding/SceneObjectEntity.h"
#include "tools/playtest/Playthrough.h"

namespace Playtest {

/// Picks buttons out, and says for messages which it wants.
struct ButtonChoice {
    std::string description;
    std::function<bool(const Engine::Button&)> matches;
};

ButtonChoice AnyButton();
ButtonChoice ThisButton(Engine::Ref<Engine::Button> button);

/// By the name of the button's object.
ButtonChoice ButtonNamed(const std::string& name);

/// By a component of the button's entity.
template <class T>
ButtonChoice ButtonWith(std::string description) {
    return {std::move(description), [](const Engine::Button& button) {
                const auto entity = Brolt::BroltEcsSceneIntegration::SceneObjectEntity::FindEntity(&button);
                return !entity.IsNull() && entity.HasComponent<T>();
            }};
}

/// The middles of the chosen buttons that are on the screen and not covered, in hierarchy order.
std::vector<Engine::Vector2> ReachableButtons(const ButtonChoice& choice);

bool IsReachable(const ButtonChoice& choice);

/// Waits until the first such button is reachable and at rest, and taps it.
void TapButton(Playthrough& game, const ButtonChoice& choice);

}  // namespace Playtest
