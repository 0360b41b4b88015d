#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ecs/System.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/LeanLevelController.h"

namespace Engine {
class Button;
class Camera;
class RectTransform;
class RenderPipelineAsset;
}  // namespace Engine

namespace BroltGame::Character {

/// Offers a locked Rare character for an advert. It runs a world of its own beside the level's.
class LevelCharacterPopupController final : public LeanLevelController {
public:
    struct Context {
        Ref<Button> rewardedButton;
        Ref<Button> closeButton;
        /// The character takes its place.
        Ref<Transform> tempCharacter;
        Ref<SceneObject> popupSceneObject;
        std::string characterId;
        Ref<Camera> camera;
        Ref<RectTransform> inputArea;

        void Fields(FieldVisitor& field);
    };

    class PopupSystem final : public System {
    public:
        void Start() override;

    private:
        void Fields(Injector& fill) override { fill(context); }

        void ShowCharacter(const SceneObject& characterTemplate);
        void SetButtonsState(bool enable);
        void OnRewardedButtonClicked();
        void OnRewardedResult(bool watched);
        void OnCloseButtonClicked();

        Context* context = nullptr;
        Lifetime lifetime;
    };

    Context context;
    std::shared_ptr<RenderPipelineAsset> characterShowcaseRenderPipeline;
    /// Left out, it is the one that was active when the offer opened: each level has its own sky.
    std::shared_ptr<RenderPipelineAsset> defRenderPipeline;
    std::function<void()> onDisableCallback;

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInject() override;
    void AddSystems() override;
};

}  // namespace BroltGame::Character
