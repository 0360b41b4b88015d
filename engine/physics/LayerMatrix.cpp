/*
 * Narrows a layer to its partners by storing all other layers as refused.
 */
#include "engine/physics/LayerMatrix.h"

#include <bit>

namespace Engine {

void LayerMatrix::Restrict(const std::string& layer, const std::vector<std::string>& partners) {
    // The layer's mask becomes its index: 8 has three trailing zeros, so 3. A second call for a
    // layer replaces the first.
    refused[std::countr_zero(Layers::Mask({layer}))] = ~Layers::Mask(partners);
}

}  // namespace Engine
