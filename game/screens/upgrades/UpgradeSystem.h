#pragma once

#include <array>
#include <vector>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/level/collectibles/CollectibleSystem.h"
#include "game/level/collectibles/CollectibleUISystem.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/shared/TemplateReferences.h"
#include "game/screens/upgrades/UpgradeUIComp.h"
#include "game/shell/clicks/ButtonSerialized.h"

namespace BroltGame::UpgradeSystem {

/// Applies the saved upgrades to the level, and sells more while the start popup is up.
class UpgradeSystem final : public System {
public:
    using Type = UpgradeUIComp::Type;

    /// On a diamond that the earnings upgrade has added to the level.
    struct BonusCollectibleComp : IComponentIgnoreData {};

    struct UpgradeState {
        int level = 0;
        bool maxed = false;
        bool hasEnoughMoney = false;
        int price = 0;
    };

    // By level; the last entry holds from there on.
    static constexpr auto FlagLengthValues =
        std::to_array<float>({0, 1, 2, 3, 4, 5, 5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5});
    static constexpr auto BonusEarningValues = std::to_array(
        {0, 25, 50, 75, 85, 95, 100, 105, 110, 115, 120, 125, 130, 145, 150, 155, 160, 165, 170, 175, 180, 185});
    static constexpr auto Prices = std::to_array({50, 100, 200, 300, 500, 750, 1000, 1500});
    /// Only their number counts: the runner's speed is fixed.
    static constexpr auto SpeedValues =
        std::to_array<float>({23, 23.2f, 23.4f, 23.6f, 23.8f, 24, 24.1f, 24.2f, 24.3f, 24.4f, 24.5f});

    // The saved levels; never negative, whatever the save file says.
    static int SpeedLevel() { return Level(Type::Speed); }
    static int FlagLenghtLevel() { return Level(Type::FlagLenght); }
    static int BonusEarningLevel() { return Level(Type::Earnings); }
    /// Reaches the file with the next save.
    static void SetLevel(Type type, int level);

    static UpgradeState GetState(Type type);
    static float ExtraLenght();
    static int BonusEarning();

    void Start() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(upgradeButtonClickedFilter, playerFilter, upgradeUIFilter, collectibleUIFilter, tutorialFilter,
             collectibleFilter, bonusCollectibleFilter, templateReferences);
    }

    static int Level(Type type);

    void SpawnBonus();
    void UpdateButtons();
    void ChooseRewardedButton();

    void OnClicked(Type type, bool rewarded);
    void Buy(Type type, int price);
    void Apply(Type type);
    void SpeedUpCarriers();
    void LengthenFlag();
    void RaiseEarnings();
    std::vector<Entity> AllCarriers() const;

    Filter<UpgradeUIComp, ButtonClickedComp>* upgradeButtonClickedFilter = nullptr;
    Filter<PlayerComp, FakeFlagComp>* playerFilter = nullptr;
    Filter<UpgradeUIComp>* upgradeUIFilter = nullptr;
    Filter<CollectibleUIComp>* collectibleUIFilter = nullptr;
    Filter<TutorialComp>* tutorialFilter = nullptr;
    Filter<CollectibleComp>::Exclude<BonusCollectibleComp>* collectibleFilter = nullptr;
    Filter<CollectibleComp, BonusCollectibleComp>* bonusCollectibleFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;

    /// The flag's authored length.
    float flagInitLenght = 0;
    Lifetime lifetime;
};

}  // namespace BroltGame::UpgradeSystem
