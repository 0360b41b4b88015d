#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::DeveloperWindow {

/// Two lines of statistics over the game. Unless the console's login is saved, it destroys its object as it wakes.
class DevStatsMono final : public Behaviour {
public:
    std::array<std::string, 2> Lines() const;

    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    float deltaTime = 0;

    // Of the frames since the mean was last started afresh.
    int nFrames = 0;
    float timeTotal = 0;
};

}  // namespace BroltGame::DeveloperWindow
