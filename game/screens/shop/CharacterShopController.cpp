/*
 * Sets up the shop screen: reads its scene references, adds the systems that run it and hands them
 * the data they share. The banner and the render pipeline are global, so they are switched as the
 * controller is enabled and switched back as it is disabled.
 */
#include "game/screens/shop/CharacterShopController.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderPipelineAsset.h"
#include "game/level/collectibles/CollectibleSystem.h"
#include "game/level/collectibles/CollectibleUISystem.h"
#include "game/level/movement/SlideInputSystem.h"
#include "game/level/shared/LevelState.h"
#include "game/screens/shop/CharacterPanelSystem.h"
#include "game/screens/shop/ShopCharacterSystem.h"
#include "game/shell/clicks/UIEventSystem.h"
#include "game/shell/creative/CreativeHelper.h"
#include "scene/binding/LevelLoadingSystem.h"
#include "scene/input/RawInputSystem.h"
#include "scene/tween/TweenSystem.h"
#include "services/Services.h"

namespace BroltGame {

void CharacterShopController::Context::Fields(FieldVisitor& field) {
    field.Required("characterContainer", characterContainer);
    field.Required("collectibleEntityTemplate", collectibleEntityTemplate);
}

void CharacterShopController::Fields(FieldVisitor& field) {
    field.Required("context", context);
    field("characterShowcaseRenderPipeline", characterShowcaseRenderPipeline);
    field("defRenderPipeline", defRenderPipeline);
}

void CharacterShopController::OnEnable() {
    Services::GetPublisher().HideBanner();
    Graphics::SetActivePipeline(characterShowcaseRenderPipeline);
}

// Undoes OnEnable step for step. A further global change made there needs its counterpart here, or
// it would outlast the shop.
void CharacterShopController::OnDisable() {
    Services::GetPublisher().ShowBanner();
    Graphics::SetActivePipeline(defRenderPipeline);
}

void CharacterShopController::AddSystems() {
    using namespace TheGame::Scripts::Character::Systems;

    systemManager.AddSystem<LevelLoadingSystem>();
    systemManager.AddSystem<RawInputSystem>();
    systemManager.AddSystem<SlideInputSystem>();
    // ShopCharacterSystem's Awake paints the cells that this system's Awake creates, so this one
    // has to wake first.
    systemManager.AddSystem<CharacterPanelSystem>();
    systemManager.AddSystem<ShopCharacterSystem>();
    systemManager.AddSystem<CollectibleSystem>();
    systemManager.AddSystem<CollectibleUISystem>();
    systemManager.AddSystem<UIEventSystem>();
    systemManager.AddSystem<TweenSystem>();
}

void CharacterShopController::OnInject() {
    // Passed by address: the systems work on the controller's own context, not on a copy, so it
    // has to outlive their use of it.
    systemManager.Inject(&context);

    // As on a level's end screen, diamonds then fly close to the camera and count towards no level.
    const auto levelState = std::make_shared<LevelState>();
    levelState->levelCompleted = true;
    systemManager.Inject(levelState);

    if (CreativeHelper::CreativeMode()) CreativeHelper::UnlockAllCharacters();
}

}  // namespace BroltGame
