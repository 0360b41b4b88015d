/*
 * Runs the popup that offers one locked rare character for watching an advert. While enabled, the
 * controller hides the banner and swaps in the showcase render pipeline, and it undoes both when
 * disabled. Its PopupSystem picks and shows the character and handles the two buttons, sharing the
 * controller's context. Watching the advert to the end unlocks and selects the character, and both
 * that and closing destroy the popup's scene object.
 */
#include "game/screens/offer/LevelCharacterPopupController.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/ui/Button.h"
#include "framework/extensions/SceneObjectExtensions.h"
#include "framework/save/DataManager.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/constants/AnimationConstants.h"
#include "game/shell/constants/PhysicsLayers.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/objects/AnimatorComp.h"
#include "services/Services.h"

namespace BroltGame::Character {

// The popup's scene object and the character's id are not read here: OnInject and
// PopupSystem::Start fill them in.
void LevelCharacterPopupController::Context::Fields(FieldVisitor& field) {
    field.Required("rewardedButton", rewardedButton);
    field.Required("closeButton", closeButton);
    field.Required("tempCharacter", tempCharacter);
    field("camera", camera);
    field("inputArea", inputArea);
}

void LevelCharacterPopupController::Fields(FieldVisitor& field) {
    field.Required("context", context);
    field.Required("characterShowcaseRenderPipeline", characterShowcaseRenderPipeline);
    field("defRenderPipeline", defRenderPipeline);
}

void LevelCharacterPopupController::AddSystems() { systemManager.AddSystem<PopupSystem>(); }

void LevelCharacterPopupController::OnInject() {
    // Set before the systems receive the context, since PopupSystem destroys the popup through it.
    context.popupSceneObject = GetSceneObject();
    systemManager.Inject(&context);
}

void LevelCharacterPopupController::OnEnable() {
    Services::GetPublisher().HideBanner();
    // The active pipeline must be noted before the next line replaces it, or OnDisable would have
    // nothing to return to.
    if (!defRenderPipeline) defRenderPipeline = Graphics::ActivePipeline();
    Graphics::SetActivePipeline(characterShowcaseRenderPipeline);
}

void LevelCharacterPopupController::OnDisable() {
    if (onDisableCallback) onDisableCallback();
    Services::GetPublisher().ShowBanner();
    Graphics::SetActivePipeline(defRenderPipeline);
}

void LevelCharacterPopupController::PopupSystem::Start() {
    constexpr float CloseButtonDelay = 2;

    const CharacterManager& characters = *CharacterManager::Instance();
    const std::vector<CharacterList::Character> locked = characters.LockedAmong(characters.rareCharacters);
    // At least one rare character must still be locked: on an empty list, at throws.
    const CharacterList::Character& offered = locked.at(Random::Shared().Range(0, static_cast<int>(locked.size())));
    context->characterId = offered.id;
    ShowCharacter(*offered.characterEntity);

    context->rewardedButton->onClick.AddListener(lifetime, [this] { OnRewardedButtonClicked(); });
    context->closeButton->onClick.AddListener(lifetime, [this] { OnCloseButtonClicked(); });
    // The close button stays hidden for the first two seconds.
    context->closeButton->GetSceneObject().SetActive(false);
    CallLater(CloseButtonDelay, [this] { context->closeButton->GetSceneObject().SetActive(true); });
}

// The new character goes to the overlay layer with its children and takes the placeholder's
// parent, position and rotation, but not its scale. The placeholder is destroyed once these are
// read.
void LevelCharacterPopupController::PopupSystem::ShowCharacter(const SceneObject& characterTemplate) {
    const Entity character = SceneObjectEntity::CreateEntity(*world, characterTemplate);
    SceneObjectExtensions::BrxSetLayerApplyToChildren(EntityExtensions::GetSceneObject(character),
                                                      PhysicsLayers::OverlayLayer());

    const Transform& placeholder = *context->tempCharacter;
    Transform& transform = EntityExtensions::GetTransform(character);
    transform.SetParent(placeholder.Parent(), false);
    transform.SetLocalPosition(placeholder.LocalPosition());
    transform.SetLocalRotation(placeholder.LocalRotation());
    character.GetComponent<AnimatorComp>().animator->Play(AnimationConstants::RunningState);
    Scene::Destroy(placeholder.GetSceneObject());
}

void LevelCharacterPopupController::PopupSystem::SetButtonsState(bool enable) {
    context->rewardedButton->SetEnabled(enable);
    context->closeButton->SetEnabled(enable);
}

void LevelCharacterPopupController::PopupSystem::OnRewardedButtonClicked() {
    // Both buttons are off while the advert runs, so a second tap can neither ask for another nor
    // close the popup.
    SetButtonsState(false);
    Services::GetPublisher().ShowRewardedVideo("CharacterPopup", lifetime,
                                               [this](bool watched) { OnRewardedResult(watched); });
}

void LevelCharacterPopupController::PopupSystem::OnRewardedResult(bool watched) {
    // Without a full viewing nothing is unlocked, and the buttons come back for another try.
    if (!watched) return SetButtonsState(true);

    CharacterManager::Instance()->UnlockCharacter(context->characterId);
    CharacterManager::SetCurrentCharacter(context->characterId);
    // Saving follows both changes, so that the unlocking and the selection are stored together.
    DataManager::Save();
    Scene::Destroy(*context->popupSceneObject);
}

void LevelCharacterPopupController::PopupSystem::OnCloseButtonClicked() {
    SetButtonsState(false);
    Scene::Destroy(*context->popupSceneObject);
}

}  // namespace BroltGame::Character
