#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/screens/selection/LevelSelectionController.h"
#include "game/screens/selection/LevelSelectionUIComp.h"
#include "game/shell/clicks/ButtonSerialized.h"

namespace BroltGame::LevelSelection {

/// Makes a button for each level, and opens the one that is tapped.
class SelectionSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(context, buttonClickedFilter); }

    LevelSelectionController::Context* context = nullptr;
    Filter<LevelSelectionUIComp, ButtonClickedComp>* buttonClickedFilter = nullptr;
};

}  // namespace BroltGame::LevelSelection
