/*
 * Builds one button per listed level from a template, then watches for clicked buttons and loads
 * the scene that each one carries.
 */
#include "game/screens/selection/SelectionSystem.h"

#include "engine/scene/RectTransform.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/localization/TextUtils.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"

namespace BroltGame::LevelSelection {

void SelectionSystem::Awake() {
    for (const LevelInfoMono::LevelInfo& level : context->levelInfoMono->levelInfo) {
        const Entity entity = SceneObjectEntity::CreateEntity(*world, *context->levelSelectionUITemplate);
        Transform& transform = EntityExtensions::GetTransform(entity);
        transform.SetParent(context->container);
        // Set after parenting, so the button has a local scale of one inside the container,
        // whatever it had before.
        transform.SetLocalScale(Vector3(1));

        LevelSelectionUIComp& button = entity.GetComponent<LevelSelectionUIComp>();
        button.flagImage->sprite = level.flagSprite;
        button.flagNameText->text = TextUtils::ToUpperEng(level.flagName);
        button.scene = level.scene;
    }
}

void SelectionSystem::Update() {
    // The scene travels on the button's own component, so no lookup in the level list is needed.
    for (int i : *buttonClickedFilter) CustomSceneManager::LoadSceneFromSelection(buttonClickedFilter->Get1(i).scene);
}

}  // namespace BroltGame::LevelSelection
