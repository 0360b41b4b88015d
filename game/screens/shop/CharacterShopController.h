#pragma once

#include <memory>

#include "game/shell/Namespaces.h"
#include "scene/binding/LeanLevelController.h"

namespace Engine {
class RenderPipelineAsset;
}  // namespace Engine

namespace BroltGame {

/// Runs the shop. While it is enabled the banner is hidden and the showcase's lighting is on.
class CharacterShopController final : public LeanLevelController {
public:
    struct Context {
        /// Its first child is the model on show; the scene provides a stand-in that marks the place.
        Ref<Transform> characterContainer;
        Ref<SceneObject> collectibleEntityTemplate;

        void Fields(FieldVisitor& field);
    };

    Context context;
    std::shared_ptr<RenderPipelineAsset> characterShowcaseRenderPipeline;
    std::shared_ptr<RenderPipelineAsset> defRenderPipeline;

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddSystems() override;
    void OnInject() override;
};

}  // namespace BroltGame
