#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/shell/Namespaces.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace BroltGame::LevelSelection {

/// The levels that a screen shows, in order.
class LevelInfoMono final : public Behaviour {
public:
    struct LevelInfo {
        std::shared_ptr<Texture> flagSprite;
        /// In English; also the name of the country on the map.
        std::string flagName;
        std::string scene;

        void Fields(FieldVisitor& field);
    };

    std::vector<LevelInfo> levelInfo;

    void Fields(FieldVisitor& field) override;
};

}  // namespace BroltGame::LevelSelection
