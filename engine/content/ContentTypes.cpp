/*
 * Keeps the registry that turns names, C++ types and file paths into factories for behaviours and
 * assets. Lookups return null when nothing matches, and leave the error to the caller.
 */
#include "engine/content/ContentTypes.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void ContentTypes::Add(std::string name, Behaviour::Factory factory) {
    if (!behaviours.emplace(name, factory).second) throw std::logic_error("two behaviours are named " + name);
}

void ContentTypes::Add(AssetType type) {
    if (FindAsset(type.name)) throw std::logic_error("two asset types are named " + type.name);
    // Growing the vector may move its elements, so a pointer from an earlier FindAsset does not
    // outlive this call.
    assets.push_back(std::move(type));
}

Behaviour::Factory ContentTypes::FindBehaviour(std::string_view name) const {
    const auto found = behaviours.find(name);
    return found == behaviours.end() ? nullptr : found->second;
}

const ContentTypes::AssetType* ContentTypes::FindAsset(std::string_view name) const {
    const auto found = std::ranges::find(assets, name, &AssetType::name);
    return found == assets.end() ? nullptr : &*found;
}

// Names are unique but types need not be: the first one added for a type is found.
const ContentTypes::AssetType* ContentTypes::FindAsset(const std::type_info& type) const {
    const auto found = std::ranges::find_if(assets, [&](const AssetType& asset) { return *asset.type == type; });
    return found == assets.end() ? nullptr : &*found;
}

// The longest matching place wins, so "materials/" beats ".svg" for "materials/a.svg". An empty
// place never wins.
const ContentTypes::AssetType* ContentTypes::FindAssetAt(std::string_view path) const {
    const AssetType* nearest = nullptr;
    for (const AssetType& asset : assets) {
        const std::size_t toBeat = nearest ? nearest->place.size() : 0;
        const bool matches = path.starts_with(asset.place) || path.ends_with(asset.place);
        if (matches && asset.place.size() > toBeat) nearest = &asset;
    }
    return nearest;
}

}  // namespace Engine
