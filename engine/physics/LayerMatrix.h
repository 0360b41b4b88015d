#pragma once

#include <array>

#include "engine/scene/Layers.h"

namespace Engine {

/// Which layers make contacts with which; at first, all with all.
class LayerMatrix {
public:
    /// Lets a layer meet none but its partners. Throws std::invalid_argument for an unknown name.
    void Restrict(const std::string& layer, const std::vector<std::string>& partners);

    bool Meet(int a, int b) const { return Accepts(a, b) && Accepts(b, a); }

private:
    bool Accepts(int layer, int other) const {
        return layer >= 0 && layer < Layers::Count && !Layers::Contains(refused[layer], other);
    }

    std::array<LayerMask, Layers::Count> refused{};
};

}  // namespace Engine
