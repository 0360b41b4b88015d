#pragma once

#include <optional>

#include "ecs/Entity.h"
#include "engine/core/Ref.h"
#include "tools/playtest/Report.h"

namespace Engine {
class RenderTexture;
}  // namespace Engine

namespace BroltGame {
class LevelController;
}  // namespace BroltGame

namespace Playtest {

/// Reads the state of the level that is open, and changes nothing. It throws once the scene has changed.
class LevelView {
public:
    /// Nothing when the scene is no level.
    static std::optional<LevelView> Find();

    Brolt::Ecs::World& GetWorld() const;
    Brolt::Ecs::Entity Player() const;

    bool IsBehindStartScreen() const;
    bool HasReachedGoal() const;
    bool ShowsEndScreen() const;

    /// Along the road or flight that the runner is on.
    float Distance() const;
    /// False while a gate holds the runner, or an advert the game.
    bool CanSteer() const;
    /// The lane that the runner is heading for.
    float SteeringTarget() const;

    float FlagLength() const;
    const Engine::RenderTexture& Canvas() const;

    /// All but the length, the units and the time, which must be taken on the way.
    LevelOutcome Outcome() const;

private:
    explicit LevelView(BroltGame::LevelController& controller);

    Engine::Ref<BroltGame::LevelController> controller;
    Brolt::Ecs::Entity player;
};

}  // namespace Playtest
