/*
 * Stores properties in a small unsorted list that is searched from the front, with at most one
 * entry per id. Setters go through `FindOrAdd` and getters through `Find`, so reading an unknown
 * id adds nothing.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace Engine {

void MaterialPropertyBlock::SetVector(PropertyId id, Vector4 value) { FindOrAdd(id).value = value; }

void MaterialPropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    // An entry has room for both a value and a texture, and setting one leaves the other alone.
    FindOrAdd(id).texture = std::move(texture);
}

Vector4 MaterialPropertyBlock::GetVector(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->value : Vector4{};
}

Color MaterialPropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->texture : nullptr;
}

// The pointer is good until a new id is added, which may move the list's storage.
const MaterialPropertyBlock::Property* MaterialPropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(properties, id, &Property::id);
    return found == properties.end() ? nullptr : &*found;
}

MaterialPropertyBlock::Property& MaterialPropertyBlock::FindOrAdd(PropertyId id) {
    const auto found = std::ranges::find(properties, id, &Property::id);
    // The new entry starts with a zero value and no texture.
    return found == properties.end() ? properties.emplace_back(Property{id}) : *found;
}

}  // namespace Engine
