#pragma once

#include "ecs/DTime.h"
#include "ecs/Entity.h"
#include "engine/scene/Transform.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/shared/LevelSettings.h"
#include "game/level/shared/LevelState.h"

namespace BroltGame::Stamping {

/// The flag, cut into the level's units.
struct Units {
    const FakeFlagComp& flag;
    float unitLength;

    float StartOf(int unit) const { return unitLength * static_cast<float>(unit); }
    /// The v of a place in a unit, which is given as a fraction of the unit.
    float VOf(int unit, float fraction) const { return (StartOf(unit) + unitLength * fraction) / flag.length; }
    /// One unit's share of the canvas.
    float Share() const { return unitLength / flag.length; }

    // The rectangle of a whole unit, upright.
    Vector2 CenterUV(int unit) const { return {0.5f, VOf(unit, 0.5f)}; }
    Vector2 SizeUV() const { return {1, -Share()}; }
};

/// A stamp's moving head.
struct Head {
    Transform& transform;
    Vector3& upPos;
    Vector3& downPos;

    /// Takes the place where it is as its upper one, and one just above the flag as its lower.
    void Measure(const Transform& station) const;
    /// Follows the flag: down over the middle of each unit, up in between. True once it is past this unit's middle.
    bool Follow(const Units& units, int unit) const;
    /// Sends it back up if the flag has no such unit, and tells whether it did.
    bool ReturnIfPast(const Units& units, int unit, World& world) const;
};

/// Disarms a station that the player has entered, and draws the player into its lane.
void DrawIn(Entity station, float lane);

/// A unit that the flag has gained since the comparison has not passed.
bool Passed(const std::vector<float>& similarities, int unit);

/// The sound and the pulse of one print.
void Thump();

}  // namespace BroltGame::Stamping
