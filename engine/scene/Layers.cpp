/*
 * Keeps the layer names in a list whose index is the layer number, so the order of adding decides
 * the numbers and entries stay where they are.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine::Layers {
namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default", "TransparentFX", "Ignore Raycast", "Overlay", "Water", "UI"};
    return names;
}

}  // namespace

void Add(std::string_view name) {
    // A known name returns before the capacity check, so repeating one is fine even when all 32
    // layers are taken.
    if (NameToLayer(name) != Missing) return;
    if (Names().size() == Count) throw std::length_error("there is no free layer");
    Names().emplace_back(name);
}

int NameToLayer(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    return found == Names().end() ? Missing : static_cast<int>(found - Names().begin());
}

std::string LayerToName(int layer) { return layer >= 0 && std::cmp_less(layer, Names().size()) ? Names()[layer] : ""; }

LayerMask Mask(const std::vector<std::string>& names) {
    LayerMask mask = 0;
    for (const std::string& name : names) {
        const int layer = NameToLayer(name);
        if (layer == Missing) throw std::invalid_argument("unknown layer \"" + name + "\"");
        // "Water" is layer 4 and "UI" is layer 5, so the two give 16 | 32 = 48.
        mask |= LayerMask{1} << layer;
    }
    return mask;
}

}  // namespace Engine::Layers
