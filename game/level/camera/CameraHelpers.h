#pragma once

#include "engine/scene/Behaviour.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::CameraSystems {

/// While it is enabled, its object's camera is drawn over the main camera's picture.
class OverlayCameraMono final : public Behaviour {
public:
    void OnEnable() override { AddToStack(); }
    void OnDisable() override;

    void AddToStack();
};

/// Stands its object's canvas just in front of the main camera, where flying diamonds can reach it.
class CameraScreenSpaceCanvas final : public Behaviour {
public:
    void Awake() override;
};

}  // namespace BroltGame::CameraSystems
