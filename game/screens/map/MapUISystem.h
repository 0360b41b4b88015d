#pragma once

#include <string>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "framework/Timer.h"
#include "game/screens/map/MapController.h"
#include "game/screens/map/TravelComps.h"
#include "game/screens/widgets/HudTags.h"
#include "game/screens/widgets/TextComp.h"
#include "game/shell/clicks/ButtonSerialized.h"

namespace BroltGame::Map {

/// The count-up of the discovered share of the map, from 0 to 1. A tag, so all its holders share one value.
struct PercentageUIComp : IComponentIgnoreData {
    float percentageBefore = 0;
    float percentage = 0;
    Timer timer;
};

class PercentageUISerialized final : public SerializedTag<PercentageUIComp> {};

/// Counts the discovered share up by one level, and offers the next level once the character has arrived.
class MapUISystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(continueButtonFilter, characterMovementFilter, continueButtonClickedFilter, percentageTextFilter, context,
             mapMono);
    }

    std::string ContinueText() const;
    std::string PercentageText(float share) const;
    void CountUp();
    void ShowContinueButtons();

    Filter<ContinueButtonComp, TextComp>* continueButtonFilter = nullptr;
    Filter<CharacterMovementComp>* characterMovementFilter = nullptr;
    Filter<ContinueButtonComp, ButtonClickedComp>* continueButtonClickedFilter = nullptr;
    Filter<PercentageUIComp, TextComp>* percentageTextFilter = nullptr;
    MapController::Context* context = nullptr;
    MapMono* mapMono = nullptr;
    std::string discoveredTranslation;
};

}  // namespace BroltGame::Map
