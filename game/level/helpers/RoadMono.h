#pragma once

#include "engine/scene/Behaviour.h"
#include "game/shell/Namespaces.h"

namespace BroltGame {

/// Repeats the segment and the texture of its object's spline mesh as often as the spline's length asks for.
class RoadMono final : public Behaviour {
public:
    static constexpr float TextureLength = 60;

    void Awake() override;
};

}  // namespace BroltGame
