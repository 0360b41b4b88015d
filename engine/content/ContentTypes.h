#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// The behaviours and assets that content may name. Adding a name twice throws `std::logic_error`.
class ContentTypes {
public:
    struct AssetType {
        std::string name;
        std::string place;
        const std::type_info* type = nullptr;
        std::shared_ptr<Asset> (*make)() = nullptr;
    };

    template <class T>
    void AddBehaviour(std::string name) {
        Add(std::move(name), []() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); });
    }

    /// `place` is the folder ("materials/"), ending (".svg") or file that has this type when no other content says so.
    /// `Made` is the kind of T that content describes, where T cannot describe itself.
    template <class T, class Made = T>
    void AddAsset(std::string name, std::string place = {}) {
        const auto make = []() -> std::shared_ptr<Asset> { return std::make_shared<Made>(); };
        Add({std::move(name), std::move(place), &typeid(T), make});
    }

    // Null when there is none.
    Behaviour::Factory FindBehaviour(std::string_view name) const;
    const AssetType* FindAsset(std::string_view name) const;
    const AssetType* FindAsset(const std::type_info& type) const;
    const AssetType* FindAssetAt(std::string_view path) const;

private:
    void Add(std::string name, Behaviour::Factory factory);
    void Add(AssetType type);

    std::map<std::string, Behaviour::Factory, std::less<>> behaviours;
    std::vector<AssetType> assets;
};

}  // namespace Engine
