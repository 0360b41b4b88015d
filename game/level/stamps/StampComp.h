#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Components {

/// A station that prints a symbol on every unit of the flag.
struct StampComp {
    Color color;
    std::shared_ptr<Texture> sprite;
    std::shared_ptr<Material> stampMaterial;
    /// The head, which moves between the two positions.
    Ref<Transform> stampTransform;
    Vector3 stampUpPos;
    Vector3 stampDownPos;
    /// On the station's sign; its parent is hidden while the stamp works.
    Ref<Image> stampImage;
    Ref<Image> stampBackgroundImage;
    bool darkBackground = false;
    Ref<SceneObject> smokeEffectEntityTemplate;
    float inputLockX = 0;

    void Fields(FieldVisitor& field);
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

/// The component's fields are written as the wrapper's own.
class StampSerialized final : public SerializedComponent {
public:
    StampComp stampComp;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace BroltGame::SerializedComponents
