/*
 * Runs the shop's showcase and its purchases. Update turns the model on show and answers clicks: a
 * choice, a random unlock for diamonds, adverts that earn diamonds or an epic character, and
 * closing. A character unlocked here goes on to Select, which makes it current, swaps the model
 * and repaints the cells. Advert rewards arrive through callbacks. UpdateCharacter saves before it
 * swaps the model, so unlocks and payments must be done by the time it runs.
 */
#include "game/screens/shop/ShopCharacterSystem.h"

#include <algorithm>
#include <vector>

#include "ecs/DTime.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "framework/save/DataManager.h"
#include "game/level/carriers/CharacterComp.h"
#include "game/level/collectibles/ClickableButtonEffectSystem.h"
#include "game/level/collectibles/CollectibleSystem.h"
#include "game/screens/widgets/RewardedVideo.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/constants/AnimationConstants.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/player/PlayerData.h"

namespace TheGame::Scripts::Character::Systems {
namespace {

constexpr int AdvertsForEpic = 3;
constexpr int BaseLayer = 0;

bool IsUnlocked(const std::string& id) { return CharacterManager::Instance()->IsUnlocked(id); }

int WatchedAdverts(const std::string& id) {
    // Looks before it reads, since GetOrAdd would put an entry in the table for a character that
    // has none.
    Table<int>& counts = CharacterManager::CharacterRewardedDictionary();
    return counts.Contains(id) ? counts.GetOrAdd(id) : 0;
}

// The current character's background wins over the locked and unlocked ones. The caller decides on
// `revealed`, because epic cells show their picture even while locked.
void ShowCell(const CharacterUIComp& cell, bool revealed) {
    const auto& plain = revealed ? cell.unlockedSprite : cell.lockedSprite;
    cell.backgroundImage->sprite =
        CharacterManager::IsCurrentCharacter(cell.characterInfo.id) ? cell.selectedSprite : plain;
    cell.characterImage->sprite = cell.characterInfo.sprite;
    cell.characterImage->SetEnabled(revealed);
}

float RunCyclePhase(const SceneObject& model) {
    const Ref<Animator> animator = model.GetComponentInChildren<Animator>();
    return animator ? animator->CurrentState(BaseLayer).normalizedTime : 0;
}

}  // namespace

void ShopCharacterSystem::Awake() {
    UpdateCharacter(*CharacterManager::Instance()->GetCurrentCharacterEntity());
    UpdateCharacterUI();
}

void ShopCharacterSystem::Update() {
    TurnShowcase();

    for (int i : *diamondRewardedClicked) {
        OfferDiamondAdvert(diamondRewardedClicked->Get3(i).transform, diamondRewardedClicked->Get1(i).nReward);
    }
    for (int i : *characterSelectedFilter) OnCellClicked(characterSelectedFilter->Get1(i).characterInfo.id);
    for (int i : *epicCharacterSelectedFilter) OnEpicCellClicked(epicCharacterSelectedFilter->Get1(i).characterInfo.id);
    for (int i : *unlockButtonClicked) UnlockRandom(unlockButtonClicked->Get1(i).cost);

    // Comes after the other clicks, so what they changed at once is part of this save.
    if (!closeButtonClickedFilter->IsEmpty()) {
        DataManager::Save();
        CustomSceneManager::LoadLastUnlockedLevel();
    }
}

void ShopCharacterSystem::TurnShowcase() {
    constexpr float DegreesPerInch = 50;
    constexpr float Friction = 100;  // degrees a second, lost each second

    const SlideInputComp& slide = slideInputFilter->Get1(0);
    for (int i : *characterContainerFilter) {
        float& speed = characterContainerFilter->Get1(i).rotationSpeed;
        // While the finger is down the model follows it, 10 degrees for 0.2 inch; afterwards it
        // spins on at the stored speed.
        const float turn = slide.isInputStarted ? slide.deltaMovement.x * DegreesPerInch : speed * DTime::deltaTime;
        Transform& turntable = *characterContainerFilter->Get2(i).transform;
        turntable.SetRotation(turntable.Rotation() * Quaternion::Euler(0, -turn, 0));

        if (slide.isInputStarted) {
            // The average over the whole swipe: 2 inches in 0.5 seconds give 200 degrees a second,
            // which friction uses up in 2 seconds. A duration of 0 gives no speed, which avoids
            // the division.
            speed = slide.inputDuration > 0 ? slide.totalDeltaMovement.x * DegreesPerInch / slide.inputDuration : 0;
        } else {
            speed = MoveTowards(speed, 0, Friction * DTime::deltaTime);
        }
    }
}

void ShopCharacterSystem::UpdateCharacter(const SceneObject& characterTemplate) {
    DataManager::Save();

    // Position and animation phase are read while the old model still exists, so that the new one
    // stands in the same place and runs on in step. The old one must go at once, as the next call
    // takes child 0 for the model on show.
    SceneObject& shown = context->characterContainer->GetChild(0).GetSceneObject();
    const Vector3 place = shown.GetTransform().LocalPosition();
    const float phase = RunCyclePhase(shown);
    Scene::DestroyImmediate(shown);

    SceneObject& model = Scene::Instantiate(characterTemplate, context->characterContainer);
    if (const Ref<CharacterSerialized> character = model.GetComponent<CharacterSerialized>()) {
        for (const Ref<SceneObject>& hidden : character->t.rightObjects) hidden->SetActive(false);
    }
    model.GetTransform().SetLocalPosition(place);
    model.GetTransform().SetLocalRotation({});
    model.GetComponentInChildren<Animator>()->Play(AnimationConstants::RunningState, BaseLayer, phase);
}

void ShopCharacterSystem::UpdateCharacterUI() {
    for (int i : *characterUIFilter) {
        const CharacterUIComp& cell = characterUIFilter->Get1(i);
        ShowCell(cell, IsUnlocked(cell.characterInfo.id));
    }
    for (int i : *epicCharacterUIFilter) ShowCell(epicCharacterUIFilter->Get1(i), true);

    for (int i : *characterRewardedFilter) {
        const std::string& id = characterRewardedFilter->Get1(i).characterInfo.id;
        const CharacterRewardedUIComp& badge = characterRewardedFilter->Get2(i);
        badge.rewardedContainer->SetActive(!IsUnlocked(id));
        badge.remainingRewardedText->text = std::to_string(WatchedAdverts(id)) + "/" + std::to_string(AdvertsForEpic);
    }
}

void ShopCharacterSystem::Select(const std::string& id) {
    // The order counts: UpdateCharacter saves the new choice, and UpdateCharacterUI needs it to
    // mark the right cell.
    CharacterManager::SetCurrentCharacter(id);
    UpdateCharacter(*CharacterManager::Instance()->GetCharacterEntity(id));
    UpdateCharacterUI();
}

void ShopCharacterSystem::OnCellClicked(const std::string& id) {
    if (IsUnlocked(id)) Select(id);
}

void ShopCharacterSystem::OnEpicCellClicked(const std::string& id) {
    if (IsUnlocked(id)) return Select(id);
    // The callback holds its own copy of the id, so it does not depend on the cell's string when
    // the reward comes.
    OfferRewardedVideo("CharacterShopEpic", lifetime, [this, id] { CountEpicAdvert(id); });
}

void ShopCharacterSystem::CountEpicAdvert(const std::string& id) {
    int& watched = CharacterManager::CharacterRewardedDictionary().GetOrAdd(id);
    // Goes from 0 to 1, 1 to 2 and 2 to 3, and stops there: a count already at 3 stays 3 and still
    // leads to the unlock.
    watched = std::min(watched, AdvertsForEpic - 1) + 1;
    CharacterManager::SaveCharacterRewardedDictionary();

    if (watched == AdvertsForEpic) {
        CharacterManager::Instance()->UnlockCharacter(id);
        Select(id);
    } else {
        // Select is not called on this branch, so the repaint and the save have to be made here.
        UpdateCharacterUI();
        DataManager::Save();
    }
}

void ShopCharacterSystem::OfferDiamondAdvert(Ref<Transform> button, int nReward) {
    constexpr float SaveDelay = 1;  // seconds

    // The button's position is read when the reward is paid, not at the click, so the button has
    // to exist until then.
    const auto pay = [this, button, nReward] {
        CollectibleSystem::Burst(*world, *context->collectibleEntityTemplate, button->Position(), nReward);
    };
    if (OfferRewardedVideo("CharacterShopGem", lifetime, pay)) CallLater(SaveDelay, DataManager::Save);
}

void ShopCharacterSystem::UnlockRandom(int cost) {
    // Too few diamonds: the counter wobbles and nothing is taken.
    if (PlayerData::NumberOfDiamonds() < cost) {
        for (int i : *collectibleUIFilter) WobbleRefusal(collectibleUIFilter->GetEntity(i));
        return;
    }

    CharacterManager& characters = *CharacterManager::Instance();
    const std::vector<CharacterList::Character> locked = characters.LockedAmong(characters.goodCharacters);
    // With no Good character left to unlock, it returns before the payment.
    if (locked.empty()) return;

    // Selecting saves: the payment and the character reach the file in one write.
    const std::string& id = locked[Random::Shared().Range(0, static_cast<int>(locked.size()))].id;
    PlayerData::AddDiamonds(-cost);
    // `id` refers to an entry of the local list, so it stays valid whatever this call changes in
    // the manager.
    characters.UnlockCharacter(id);
    Select(id);
}

}  // namespace TheGame::Scripts::Character::Systems
