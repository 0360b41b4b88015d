#pragma once

#include <vector>

#include "ecs/Component.h"
#include "ecs/Entity.h"
#include "engine/ui/Signal.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace BroltGame::UI {

/// The entity's buttons report their clicks. Removing it disconnects them for good, at their next click.
struct ButtonComp : IComponentIgnoreData {};

/// One of the entity's buttons was clicked in this frame.
struct ButtonClickedComp : IComponentIgnoreData {};

/// Turns the clicks of buttons into a tag on its entity.
class ButtonSerialized final : public SerializedComponent {
public:
    /// The object's own when content names none.
    std::vector<Ref<Button>> buttons;
    Entity buttonEntity = Entity::Null;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void AddComponent(Entity entity, World& world) override;

private:
    struct Subscription {
        Ref<Button> button;
        Signal::ListenerId id;
    };

    void OnButtonClicked();
    void Unsubscribe();

    std::vector<Subscription> subscriptions;
};

}  // namespace BroltGame::UI
