#pragma once

#include "game/level/shared/LevelSettings.h"
#include "game/level/shared/LevelState.h"
#include "game/level/shared/TemplateReferences.h"
#include "game/level/track/SplineData.h"
#include "scene/binding/EasyLevelController.h"

namespace BroltGame {

/// Runs a level: its systems, in their order, and the objects that they share.
class LevelController final : public EasyLevelController {
public:
    Ref<TemplateReferences> templateReferences;

    void Fields(FieldVisitor& field) override;
    /// Refuses a level that could not be played.
    void OnValidate() override;

    const LevelState& State() const { return *levelState; }

private:
    void AddSystems() override;
    void OnInject() override;

    template <class... Each>
    void Add(int group) {
        (systemManager.AddSystem<Each>(group), ...);
    }

    std::shared_ptr<LevelState> levelState = std::make_shared<LevelState>();
};

}  // namespace BroltGame
