#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "engine/core/TemporaryFolder.h"
#include "engine/render/RenderTexture.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/level/shared/LevelState.h"
#include "services/standins/ScriptedServices.h"
#include "tools/playtest/Entities.h"
#include "tools/playtest/Playthrough.h"
#include "tools/playtest/Steering.h"

namespace BroltGame {

/// Plays a small level of the test's own through the pointer, with scripted adverts. The run starts at distance 24.
///
/// Unless the level says otherwise its road is straight and 100 long, and its target is plain white and horizontal, so
/// that an untouched flag is perfect. "stamps/corner.svg" covers the top left quarter of a picture; a comparison prints
/// it in green for a pass and in black for a failure.
class LevelTest : public testing::Test {
protected:
    using Video = Services::ScriptedServices::Video;
    using Moves = std::vector<Playtest::Route::Move>;

    LevelTest() { Restart(); }

    /// Starts the program anew, on the same data folder.
    void Restart();
    /// Gives the scene's name. `level` is the text of a file that extends LevelBase.
    std::string Define(const std::string& level);
    /// Goes to the level's start screen, as level 0.
    void Open(const std::string& level);
    /// Opens the level and puts the finger down.
    void Begin(const std::string& level, Moves moves = {});
    /// Opens the level and plays it until its end screen is up.
    Playtest::LevelOutcome Play(const std::string& level, Moves moves = {});

    void RunUntil(const std::function<bool()>& done);
    void RunTo(float distance);
    void LiftFinger();

    /// The canvas as runs of colour with their lengths, such as "R1.5 W10.5": from the carriers to the free end, at
    /// `band` from -3 on the left to 3 on the right. The letters are those of RGB and CMYK, and W.
    std::string ClothAlong(float band) const;
    /// The same of another picture of the flag, such as a piece's, as if the flag were `length` long.
    std::string ClothAlong(const RenderTexture& picture, float length, float band) const;
    /// From the left edge to the right one, so far behind the carriers.
    std::string ClothAcross(float distance) const;

    Entity Player() const { return level->Player(); }
    FakeFlagComp& Flag() const { return Player().GetComponent<FakeFlagComp>(); }
    SplineWalkerComp& Walker() const { return Player().GetComponent<SplineWalkerComp>(); }
    Vector3 PlayerPosition() const;
    static const LevelState& State();
    /// The first active object of that name.
    static SceneObject& Named(const std::string& name);

    template <class T>
    std::vector<Entity> With() const {
        return Playtest::EntitiesWith<T>(level->GetWorld());
    }

    TemporaryFolder dataFolder;
    Services::ScriptedServices services;
    std::optional<Playtest::Playthrough> game;
    std::optional<Playtest::LevelView> level;
    std::optional<Playtest::Steering> finger;

private:
    int definedLevels = 0;
};

}  // namespace BroltGame
