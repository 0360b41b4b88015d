#pragma once

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "services/Services.h"

/// Opens the publisher's cross-promotion screen with the space key.
class TestMono final : public Engine::Behaviour {
public:
    void Update() override {
        if (!Engine::Input::KeyDown(Engine::Key::Space)) return;
        Engine::Log::Info("SHOW");
        Services::GetPublisher().ShowCrossPromotion();
    }
};
