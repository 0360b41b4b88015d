#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/scene/Behaviour.h"
#include "game/screens/selection/LevelInfoMono.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::Map {

/// The levels that have a country on the map, by level number.
class MapMono final : public Behaviour {
public:
    std::vector<LevelSelection::LevelInfoMono::LevelInfo> levels;

    void Fields(FieldVisitor& field) override { field("levels", levels); }

    int NumberOfLevels() const { return static_cast<int>(levels.size()); }
};

}  // namespace BroltGame::Map
