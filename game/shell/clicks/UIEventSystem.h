#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/shell/clicks/ButtonSerialized.h"

namespace BroltGame::UI {

/// Ends the frame's clicks, so that every system sees each click in exactly one update.
class UIEventSystem final : public System {
public:
    void LateUpdate() override;

private:
    void Fields(Injector& fill) override { fill(buttonFilter); }

    Filter<ButtonClickedComp>* buttonFilter = nullptr;
};

}  // namespace BroltGame::UI
