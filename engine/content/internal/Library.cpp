/*
 * Loads scenes, templates and assets on demand and keeps each under a key, so that asking again
 * gives the same object. Objects go through Original, which plans, makes and then fills them.
 * Assets go through Loaded, and on a miss through one of the two Read functions. Filling can call
 * back into the library for whatever the content refers to, so unfinished work is recorded first.
 * NoteVisit drops old scenes and then the assets they held.
 */
#include "engine/content/internal/Library.h"

#include <fmt/core.h>

#include "engine/content/internal/FieldReader.h"
#include "engine/content/internal/ObjectMaker.h"
#include "engine/content/internal/Scope.h"
#include "engine/scene/Scene.h"

namespace Engine::Content {

SceneObject& Library::SceneNamed(std::string_view name) {
    ContentFile& file = folder.Get(Section::Scenes, name);
    return Original(file.Path(), [&] { return planner.PlanScene(file); });
}

SceneObject& Library::TemplateNamed(std::string_view name) {
    ContentFile& file = folder.Get(Section::Templates, name);
    return Original(file.Path(), [&] { return planner.PlanTemplate(file); });
}

SceneObject& Library::TemplateFrom(const Value& record) {
    // A record with `use` alone is the named template itself. With any further entry it becomes an
    // original of its own, keyed by its fingerprint.
    if (const Value name = record["use"]; name && record.Entries().size() == 1) {
        return *name.Answering([&] { return &TemplateNamed(name.Text()); });
    }
    return Original(record.Fingerprint(), [&] { return planner.PlanObject(record); });
}

SceneObject& Library::Original(const std::string& key, const std::function<ObjectPlan()>& makePlan) {
    Ref<SceneObject>& original = originals[key];
    if (original) return *original;

    // It is on record before its fields are read, so that templates may refer to one another.
    ObjectPlan plan = makePlan();
    try {
        MakeObjects(plan, types);
        original = plan.made;
        FillObjects(plan, *this);
    } catch (...) {
        // Half-filled objects must not stay behind. `made` is still null if making them failed
        // early.
        if (plan.made) Scene::DestroyImmediate(*plan.made);
        throw;
    }
    return *original;
}

std::shared_ptr<Asset> Library::AssetNamed(std::string_view name, const std::type_info& type) {
    ContentFile& file = folder.Get(Section::Assets, name);
    // The type is part of the key, so one file can be loaded as two types without a clash.
    const AssetKey key{Registered(type).name, file.Path()};
    if (std::shared_ptr<Asset> known = Loaded(key)) return known;
    if (!IsYaml(file.Path())) return ReadTextAsset(key, file);
    return ReadYamlAsset(key, Scope::Open(file.Root()), std::string(name));
}

std::shared_ptr<Asset> Library::AssetFrom(const Value& record, const std::type_info& type) {
    const AssetKey key{Registered(type).name, record.Fingerprint()};
    if (std::shared_ptr<Asset> known = Loaded(key)) return known;
    return ReadYamlAsset(key, record, key.first);
}

// A scene visited again moves to the end. After A, B, C, A, D the list is B, C, A, D, so B is
// destroyed and three remain.
void Library::NoteVisit(std::string_view scene) {
    constexpr std::size_t KeptScenes = 3;

    const std::string& path = folder.Get(Section::Scenes, scene).Path();
    std::erase(visited, path);
    visited.push_back(path);
    if (visited.size() <= KeptScenes) return;

    // The entry stays in `originals`, so loading the scene again relies on a Ref being false once
    // its object is gone.
    if (const Ref<SceneObject> oldest = originals[visited.front()]) Scene::DestroyImmediate(*oldest);
    visited.erase(visited.begin());
    // Comes after the scene is destroyed, since its objects may be the last holders of some
    // assets.
    ForgetUnusedAssets();
}

// Data is asked for by name at any time, so it stays.
void Library::ForgetUnusedAssets() {
    const auto isUnused = [](const auto& entry) {
        // A count of 1 means that only this map holds the asset. An asset still being read is a
        // null entry with a count of 0, so it stays.
        return entry.second.use_count() == 1 && !entry.first.second.starts_with("data/");
    };
    while (std::erase_if(assets, isUnused) > 0) continue;  // a material lets go of its textures
}

std::shared_ptr<Asset> Library::Loaded(const AssetKey& key) const {
    const auto known = assets.find(key);
    if (known == assets.end()) return nullptr;
    // A null entry marks an asset whose fields are still being read, so meeting it here means that
    // the asset was reached from within itself.
    if (!known->second) throw ContentError(fmt::format("this {} includes itself", key.first));
    return known->second;
}

const ContentTypes::AssetType& Library::Registered(const std::type_info& type) const {
    if (const ContentTypes::AssetType* registered = types.FindAsset(type)) return *registered;
    throw ContentError(TypeName(type) + " is not a registered asset type");
}

std::shared_ptr<Asset> Library::ReadYamlAsset(const AssetKey& key, const Value& record, std::string name) {
    std::vector<Entry> fields = planner.AssetFields(record);
    // Not tested for null, because the name in `key` comes from Registered.
    const std::shared_ptr<Asset> asset = types.FindAsset(key.first)->make();
    asset->name = std::move(name);
    // The mark that Loaded looks for. It must be set before Fill, which may ask for other assets.
    assets[key] = nullptr;
    try {
        FieldReader reader(*this, nullptr);
        reader.Fill(key.first, record, std::move(fields), [&] { asset->Fields(reader); });
        // Runs once all the fields are filled.
        record.Answering([&] { asset->OnLoaded(); });
    } catch (...) {
        // If the mark stayed, the next request would wrongly report that the asset includes
        // itself.
        assets.erase(key);
        throw;
    }
    return assets[key] = asset;
}

std::shared_ptr<Asset> Library::ReadTextAsset(const AssetKey& key, ContentFile& file) {
    const std::shared_ptr<Asset> asset = types.FindAsset(key.first)->make();
    asset->name = file.Path();
    // Plain text has no parsed nodes, so one that holds just the path is made to answer for the
    // file.
    const Node firstLine{.file = std::make_shared<std::string>(file.Path())};
    Value(firstLine).Answering([&] {
        asset->Read(file.Text());
        asset->OnLoaded();
    });
    // Stored only after reading succeeds, so a failed file is read afresh next time.
    return assets[key] = asset;
}

}  // namespace Engine::Content
