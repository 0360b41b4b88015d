#pragma once

#include <utility>

#include "engine/render/Camera.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::UI {

/// For a popup that an overlay camera draws over the whole screen: spares the main camera what nobody would see.
class HideSceneMono final : public Behaviour {
public:
    void OnEnable() override {
        camera = Camera::Main();
        if (camera) shownLayers = std::exchange(camera->cullingMask, 0);
    }

    void OnDisable() override {
        if (camera) camera->cullingMask = shownLayers;
    }

private:
    Ref<Camera> camera;
    LayerMask shownLayers = 0;
};

}  // namespace BroltGame::UI
