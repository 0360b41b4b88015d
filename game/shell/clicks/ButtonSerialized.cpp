/*
 * Listens to UI buttons on behalf of an entity and marks the entity when one is clicked.
 * AddComponent connects the buttons and remembers the listener ids, OnButtonClicked sets the mark,
 * and Unsubscribe undoes the connections, either before a new binding or when a click finds the
 * entity or its ButtonComp gone.
 */
#include "game/shell/clicks/ButtonSerialized.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace BroltGame::UI {

void ButtonSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("buttons", buttons);
}

void ButtonSerialized::OnValidate() {
    if (buttons.empty()) buttons = GetSceneObject().GetComponents<Button>();
}

void ButtonSerialized::AddComponent(Entity entity, World&) {
    Unsubscribe();  // a pooled object is bound again and again
    buttonEntity = entity;
    for (const Ref<Button>& button : buttons) {
        subscriptions.push_back({button, button->onClick.AddListener(this, [this] { OnButtonClicked(); })});
    }
    // OnButtonClicked looks for this tag; without it the first click would only disconnect the
    // buttons.
    entity.AddComponent<ButtonComp>();
}

void ButtonSerialized::OnButtonClicked() {
    if (buttonEntity.IsAlive() && buttonEntity.HasComponent<ButtonComp>()) {
        buttonEntity.AddComponent<ButtonClickedComp>();
    } else {
        Unsubscribe();
    }
}

void ButtonSerialized::Unsubscribe() {
    // Empties the member first, so a second call finds no ids to remove again.
    for (const auto& [button, id] : std::exchange(subscriptions, {})) {
        if (button) button->onClick.RemoveListener(id);
    }
}

}  // namespace BroltGame::UI
