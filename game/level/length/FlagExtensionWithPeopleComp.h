#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::SerializedComponents {

/// A piece of flag that waits on the track with carriers of its own.
struct FlagExtensionWithPeopleComp {
    std::vector<Entity> characterEntities;
    float length = 0;
    std::shared_ptr<Texture> texture;
    /// When set, it takes the place of each authored carrier.
    Ref<SceneObject> characterEntityTemplate;
};

class FlagExtensionWithPeopleSerialized final : public SerializedComponent {
public:
    std::vector<Ref<SceneObjectEntity>> characters;
    float length = 1;
    std::shared_ptr<Texture> texture;
    Ref<MeshRenderer> meshRenderer;
    Ref<SceneObject> characterEntityTemplate;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace BroltGame::SerializedComponents
