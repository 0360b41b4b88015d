#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/internal/Planner.h"

namespace Engine::Content {

/// Makes scenes, templates and assets once and keeps them. Those written in place are told apart by their values.
class Library {
public:
    Library(const std::string& path, ContentTypes types) : types(std::move(types)), folder(path) {}

    const ContentTypes& Types() const { return types; }
    ContentFolder& Folder() { return folder; }

    SceneObject& SceneNamed(std::string_view name);
    SceneObject& TemplateNamed(std::string_view name);
    SceneObject& TemplateFrom(const Value& record);

    std::shared_ptr<Asset> AssetNamed(std::string_view name, const std::type_info& type);
    std::shared_ptr<Asset> AssetFrom(const Value& record, const std::type_info& type);

    void NoteVisit(std::string_view scene);

private:
    using AssetKey = std::pair<std::string, std::string>;  ///< The type's name; a path or a fingerprint.

    SceneObject& Original(const std::string& key, const std::function<ObjectPlan()>& makePlan);

    void ForgetUnusedAssets();
    std::shared_ptr<Asset> Loaded(const AssetKey& key) const;
    const ContentTypes::AssetType& Registered(const std::type_info& type) const;
    std::shared_ptr<Asset> ReadYamlAsset(const AssetKey& key, const Value& record, std::string name);
    std::shared_ptr<Asset> ReadTextAsset(const AssetKey& key, ContentFile& file);

    ContentTypes types;
    ContentFolder folder;
    Planner planner{folder};
    std::map<std::string, Ref<SceneObject>> originals;
    std::map<AssetKey, std::shared_ptr<Asset>> assets;  ///< Null while it is being read.
    std::vector<std::string> visited;                   ///< The paths of scenes, the latest last.
};

}  // namespace Engine::Content
