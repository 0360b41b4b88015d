#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/shell/Namespaces.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace TheGame::Scripts::Mono {

/// Two buttons that restart and skip the level. Outside the creative mode they do nothing.
class CreativeUIMono final : public Behaviour {
public:
    Ref<Button> restartButton;
    Ref<Button> skipButton;

    void Fields(FieldVisitor& field) override;
    void Awake() override;
};

}  // namespace TheGame::Scripts::Mono
