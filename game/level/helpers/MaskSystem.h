#pragma once

#include "ecs/System.h"
#include "engine/input/Input.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::Mask {

/// A place to try masks out from the keyboard. It does nothing with the key, and no controller adds it.
class MaskSystem final : public System {
public:
    void Update() override { Input::KeyDown(Key::Space); }
};

}  // namespace BroltGame::Mask
