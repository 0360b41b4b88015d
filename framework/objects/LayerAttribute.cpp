/*
 * Shows a layer number to the visitor as a name and turns a changed name back into a number.
 */
#include "framework/objects/LayerAttribute.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/scene/Layers.h"

void LayerAttribute::Field(Engine::FieldVisitor& field, std::string_view name, int& layer) {
    const std::string before = Engine::Layers::LayerToName(layer);
    std::string chosen = before;
    field(name, chosen);
    // An unchanged name skips the lookup, so the number stays exactly as it was.
    if (chosen == before) return;

    layer = Engine::Layers::NameToLayer(chosen);
    if (layer == Engine::Layers::Missing) throw std::invalid_argument("there is no layer \"" + chosen + '"');
}
