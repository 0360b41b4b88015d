/*
 * Declares the controller of the level selection screen and the context that it shares with
 * SelectionSystem.
 */
#pragma once

#include "game/screens/selection/LevelInfoMono.h"
#include "scene/binding/EasyLevelController.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace BroltGame::LevelSelection {

class LevelSelectionController final : public EasyLevelController {
public:
    struct Context {
        Ref<SceneObject> levelSelectionUITemplate;
        /// Its layout places the buttons.
        Ref<RectTransform> container;
        Ref<LevelInfoMono> levelInfoMono;

        void Fields(FieldVisitor& field);
    };

    // Systems hold a pointer to this, so it has to outlive their use of it.
    Context context;

    void Fields(FieldVisitor& field) override;

private:
    void AddSystems() override;
    void OnInject() override;
};

}  // namespace BroltGame::LevelSelection
