#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::SharedData {

/// The templates and materials from which a level's systems make things. A level needs every one.
class TemplateReferences final : public Behaviour {
public:
    Ref<SceneObject> levelCompletePopupTemplate;
    Ref<SceneObject> levelFailedPopupTemplate;
    Ref<SceneObject> bonusCollectibleTemplate;
    Ref<SceneObject> bonusCollectibleUpgradeEffectTemplate;
    Ref<SceneObject> speedUpgradeEffectTemplate;
    Ref<SceneObject> lengthUpgradeEffectTemplate;
    Ref<SceneObject> startPopupTemplate;
    Ref<SceneObject> horizontalSignTemplate;
    Ref<SceneObject> verticalSignTemplate;
    Ref<SceneObject> levelCharacterPopupTemplate;
    std::shared_ptr<Material> flagBurningMaterial;
    Ref<SceneObject> flagBurningParticleTemplate;
    Ref<SceneObject> paintParticleEntityTemplate;
    Ref<SceneObject> flagPieceTemplate;
    Ref<SceneObject> collectibleTemplate;
    std::shared_ptr<Material> fillMaterial;
    std::shared_ptr<Material> paintWithTextureMaterial;
    std::shared_ptr<Material> paintMaterial;
    std::shared_ptr<Material> linePaintMaterial;
    std::shared_ptr<Material> blitWithFlipMaterial;

    void Fields(FieldVisitor& field) override;

    /// The name of the first field that is not set; empty when all are.
    std::string_view FirstMissing();

private:
    template <class Visit>
    void EachField(Visit&& visit);
};

}  // namespace BroltGame::SharedData
