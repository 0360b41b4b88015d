/*
 * Turns three saved levels into flag length, bonus diamonds and button states, and raises a level
 * when its button is clicked. Start applies the saved levels and draws the buttons; Update then
 * passes clicks to OnClicked, which reaches Apply through Buy or later from the video's callback.
 * The levels live in DataManager, so GetState, ExtraLenght and BonusEarning read them afresh on
 * each call. An upgrade therefore stores its level first, then changes the scene, and ends with
 * UpdateButtons, since prices and offers may have changed.
 */
#include "game/screens/upgrades/UpgradeSystem.h"

#include <fmt/core.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "framework/save/DataManager.h"
#include "game/level/collectibles/ClickableButtonEffectSystem.h"
#include "game/screens/widgets/RewardedVideo.h"
#include "game/shell/player/PlayerData.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/objects/AnimatorComp.h"
#include "scene/tween/TweenExtensions.h"

namespace BroltGame::UpgradeSystem {
namespace {

using Type = UpgradeUIComp::Type;

// Ties an upgrade to its key in the save data and to the level at which it stops being sold.
struct Ladder {
    std::string_view savedKey;
    int topLevel;
};

// The order must follow `Type`, whose value is the index in LadderOf. The top level is the last
// index of the value table: 11 speeds give 10, 19 flag lengths give 18 and 22 earnings give 21.
// Adding a value to a table thus adds a level to sell.
constexpr std::array<Ladder, 3> Ladders{{
    {"speed_level", std::ssize(UpgradeSystem::SpeedValues) - 1},
    {"flag_length_level", std::ssize(UpgradeSystem::FlagLengthValues) - 1},
    {"earnings_level", std::ssize(UpgradeSystem::BonusEarningValues) - 1},
}};

constexpr Vector3 AboveCarrier{0, 3, 0};

const Ladder& LadderOf(Type type) { return Ladders.at(static_cast<std::size_t>(type)); }

std::string NameOf(Type type) { return std::string(EnumNames(type).at(static_cast<std::size_t>(type))); }

template <class T, std::size_t Size>
T ValueAt(const std::array<T, Size>& table, int level) {
    // Levels past the end use the last entry: the 8 prices make level 9 cost 1500, as level 7
    // does. A negative level would wrap to a huge index and also land there, which the floor of 0
    // in Level prevents.
    return table[std::min(static_cast<std::size_t>(level), Size - 1)];
}

// Draws what GetState and `rewarded` say at this moment, so `rewarded` has to be settled first. An
// advert button is lit even when the diamonds are short, because it costs none.
void ShowState(const UpgradeUIComp& button) {
    const UpgradeSystem::UpgradeState state = UpgradeSystem::GetState(button.type);
    const bool lit = !state.maxed && (state.hasEnoughMoney || button.rewarded);

    // The same in every language.
    button.levelText->text = state.maxed ? "Maxed" : fmt::format("LVL {0}", state.level + 1);
    button.priceText->text = state.maxed ? "---" : std::to_string(state.price);
    button.backgroundImage->sprite = lit ? button.backgroundActiveImage : button.backgroundInactiveImage;
    button.lockedShadow->SetActive(!lit);
    button.unlockWithRewardedContainer->SetActive(!state.maxed && button.rewarded);
    button.unlockWithMoneyContainer->SetActive(!state.maxed && !button.rewarded);
}

}  // namespace

int UpgradeSystem::Level(Type type) { return std::max(0, DataManager::GetInt(LadderOf(type).savedKey, 0)); }

void UpgradeSystem::SetLevel(Type type, int level) { DataManager::SetInt(LadderOf(type).savedKey, level); }

// The price is that of the step up from the current level: level 2 costs 200, and a balance of
// exactly 200 is enough. A saved level above the top still counts as maxed.
UpgradeSystem::UpgradeState UpgradeSystem::GetState(Type type) {
    const int level = Level(type);
    const int price = ValueAt(Prices, level);
    return {level, level >= LadderOf(type).topLevel, PlayerData::NumberOfDiamonds() >= price, price};
}

float UpgradeSystem::ExtraLenght() { return ValueAt(FlagLengthValues, FlagLenghtLevel()); }

int UpgradeSystem::BonusEarning() { return ValueAt(BonusEarningValues, BonusEarningLevel()); }

void UpgradeSystem::Start() {
    for (int i : *tutorialFilter) tutorialFilter->GetEntity(i).Destroy();
    for (int i : *playerFilter) {
        FakeFlagComp& flag = playerFilter->Get2(i);
        // Kept before the extra is added, because LengthenFlag starts again from this base. The
        // extra is a total, not a step: with a base of 10, level 3 gives 13 and level 4 gives 14.
        flagInitLenght = flag.length;
        flag.length += ExtraLenght();
    }
    SpawnBonus();
    UpdateButtons();
}

void UpgradeSystem::Update() {
    for (int i : *upgradeButtonClickedFilter) {
        const UpgradeUIComp& button = upgradeButtonClickedFilter->Get1(i);
        OnClicked(button.type, button.rewarded);
    }
}

// Tops the bonus diamonds up to the total for the saved level, so it can run again after an
// upgrade. With a total of 50, 25 already placed and 40 ordinary diamonds, it adds min(25, 40) =
// 25. The cap holds for one call, and without ordinary diamonds the loop never asks for an anchor.
void UpgradeSystem::SpawnBonus() {
    constexpr float MinDistance = 1;
    constexpr float MaxDistance = 2;

    Random& random = Random::Shared();
    const int ownDiamonds = collectibleFilter->NumberOfEntities();
    const int wanted = std::min(BonusEarning() - bonusCollectibleFilter->NumberOfEntities(), ownDiamonds);
    for (int n = 0; n < wanted; ++n) {
        const Transform& anchor =
            EntityExtensions::GetTransform(collectibleFilter->GetEntity(random.Range(0, ownDiamonds)));
        const float right = random.Value();
        const float forward = random.Value();
        // Normalizing leaves the distance to the second factor alone: 0.3 and 0.4 become 0.6 and
        // 0.8, and a distance of 1.5 makes them 0.9 and 1.2. The anchor's rotation then turns the
        // offset.
        const Vector3 offset = Normalized(Vector3{right, 0, forward}) * random.Range(MinDistance, MaxDistance);

        SceneObjectEntity::CreateEntity(*world, *templateReferences->bonusCollectibleTemplate,
                                        anchor.Position() + anchor.Rotation() * offset, anchor.Rotation())
            .AddComponent<BonusCollectibleComp>();
    }
}

// Clears the old offer from all buttons before a new one is drawn, so at most one carries it.
// Showing comes last because it reads the flag that the choice sets.
void UpgradeSystem::UpdateButtons() {
    for (int i : *upgradeUIFilter) {
        const Entity button = upgradeUIFilter->GetEntity(i);
        upgradeUIFilter->Get1(i).rewarded = false;
        button.RemoveComponent<ClickableEffectComp>();
        EntityExtensions::GetTransform(button).SetLocalRotation({});
    }
    ChooseRewardedButton();
    for (int i : *upgradeUIFilter) ShowState(upgradeUIFilter->Get1(i));
}

// Prefers an upgrade the player can't afford, and falls back to one that isn't maxed. At levels 1,
// 0 and 2 with 100 diamonds the prices are 100, 50 and 200, so only the third can be chosen. While
// all levels are 0 there is no offer.
void UpgradeSystem::ChooseRewardedButton() {
    std::vector<Entity> notMaxed;
    std::vector<Entity> tooDear;
    bool newPlayer = true;
    for (int i : *upgradeUIFilter) {
        const UpgradeState state = GetState(upgradeUIFilter->Get1(i).type);
        newPlayer = newPlayer && state.level == 0;
        if (!state.maxed) notMaxed.push_back(upgradeUIFilter->GetEntity(i));
        if (!state.maxed && !state.hasEnoughMoney) tooDear.push_back(upgradeUIFilter->GetEntity(i));
    }

    const std::vector<Entity>& candidates = tooDear.empty() ? notMaxed : tooDear;
    if (newPlayer || candidates.empty()) return;
    const Entity chosen = candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
    chosen.GetComponent<UpgradeUIComp>().rewarded = true;
    chosen.AddComponent<ClickableEffectComp>();
}

void UpgradeSystem::OnClicked(Type type, bool rewarded) {
    const UpgradeState state = GetState(type);
    if (state.maxed) return;

    if (rewarded) {
        // The callback uses `this` after the click is over, so `lifetime` goes along as its owner.
        // If no video is available, the click changes nothing.
        UI::OfferRewardedVideo("Upgrade" + NameOf(type), lifetime, [this, type] {
            Apply(type);
            UpdateButtons();
        });
    } else if (state.hasEnoughMoney) {
        Buy(type, state.price);
    } else {
        Log::Info("Not Enough Money: " + NameOf(type));
        WobbleRefusal(collectibleUIFilter->GetEntity(0));
    }
}

// The price comes from the state before Apply; afterwards GetState would already give the next
// one, 200 instead of 100 at level 1. Saving follows both changes, so the level and the payment
// are written together.
void UpgradeSystem::Buy(Type type, int price) {
    Apply(type);
    PlayerData::AddDiamonds(-price);
    DataManager::Save();

    // The counter's own system is switched off behind the start popup.
    collectibleUIFilter->Get1(0).Show(PlayerData::NumberOfDiamonds());
    UpdateButtons();
}

void UpgradeSystem::Apply(Type type) {
    // Must come before the switch: LengthenFlag and RaiseEarnings read the new level back.
    SetLevel(type, Level(type) + 1);
    switch (type) {
        case Type::Speed: return SpeedUpCarriers();
        case Type::FlagLenght: return LengthenFlag();
        case Type::Earnings: return RaiseEarnings();
    }
}

void UpgradeSystem::SpeedUpCarriers() {
    constexpr float AnimatorSpeed = 1.25f;

    Log::Info("Upgrade Speed Level");
    for (const Entity carrier : AllCarriers()) {
        SceneObjectEntity::CreateEntity(*world, *templateReferences->speedUpgradeEffectTemplate,
                                        EntityExtensions::GetTransform(carrier).Position(), {});
        // Set, not multiplied, so further speed upgrades leave the animation at 1.25.
        carrier.GetComponent<AnimatorComp>().animator->speed = AnimatorSpeed;
    }
}

void UpgradeSystem::LengthenFlag() {
    constexpr float EffectTravel = 15;
    constexpr float EffectDuration = 3;

    Log::Info("Upgrade Flag Length");
    for (int i : *playerFilter) playerFilter->Get2(i).length = flagInitLenght + ExtraLenght();
    for (const Entity carrier : AllCarriers()) {
        const Transform& pose = EntityExtensions::GetTransform(carrier);
        const Entity effect = SceneObjectEntity::CreateEntity(*world, *templateReferences->lengthUpgradeEffectTemplate,
                                                              pose.Position() + AboveCarrier, pose.Rotation());
        TweenExtensions::Tween(effect).Move(EffectDuration, pose.Forward() * EffectTravel, Easing::Linear).Start();
    }
}

void UpgradeSystem::RaiseEarnings() {
    for (const Entity carrier : AllCarriers()) {
        SceneObjectEntity::CreateEntity(*world, *templateReferences->bonusCollectibleUpgradeEffectTemplate,
                                        EntityExtensions::GetTransform(carrier).Position() + AboveCarrier, {});
    }
    SpawnBonus();
}

// Gathers the carriers of all players into a new list, so the callers can create effects while
// looping without walking the players' own lists.
std::vector<Entity> UpgradeSystem::AllCarriers() const {
    std::vector<Entity> carriers;
    for (int i : *playerFilter) {
        const std::vector<Entity>& own = playerFilter->Get1(i).characterEntities;
        carriers.insert(carriers.end(), own.begin(), own.end());
    }
    return carriers;
}

}  // namespace BroltGame::UpgradeSystem
