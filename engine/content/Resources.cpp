/*
 * Gives the program one shared content library through free functions. Open creates it and Close
 * destroys it, and the functions between them go through Opened, which throws when there is none.
 * LoadEverything tries each path in the folder and gathers the errors instead of stopping at the
 * first.
 */
#include "engine/content/Resources.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/content/internal/Library.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Resources {
namespace {

using Content::Section;

std::optional<Content::Library> library;

Content::Library& Opened() {
    if (!library) throw std::logic_error("content was asked for while no application runs");
    return *library;
}

// The section decides first, and only then the registered asset places. A file that matches
// nothing is an error if it is YAML, and is passed over otherwise.
void LoadByPlace(const std::string& path) {
    const Section section = Content::SectionOf(path);
    if (section == Section::Scenes) {
        Opened().SceneNamed(path);
    } else if (section == Section::Templates) {
        Opened().TemplateNamed(path);
    } else if (const ContentTypes::AssetType* type = Opened().Types().FindAssetAt(path)) {
        Opened().AssetNamed(path, *type->type);
    } else if (Content::IsYaml(path)) {
        throw ContentError(path, 1, "no content uses this file, and no asset type is registered for its place");
    }
}

}  // namespace

std::shared_ptr<Asset> Load(std::string_view name, const std::type_info& type) {
    return Opened().AssetNamed(name, type);
}

bool HasAsset(std::string_view name) { return Opened().Folder().Find(Section::Assets, name) != nullptr; }

// The reference points into the library's own copy of the file, so it holds until Close.
const std::string& LoadText(std::string_view name) { return Opened().Folder().Get(Section::Assets, name).Text(); }

Ref<SceneObject> LoadTemplate(std::string_view name) { return Opened().TemplateNamed(name); }

bool HasTemplate(std::string_view name) { return Opened().Folder().Find(Section::Templates, name) != nullptr; }

Ref<SceneObject> LoadScene(std::string_view name) { return Opened().SceneNamed(name); }

void NoteVisit(std::string_view scene) { Opened().NoteVisit(scene); }

void Define(const std::string& path, std::string text) { Opened().Folder().Define(path, std::move(text)); }

std::vector<std::string> LoadEverything() {
    // A file that loads as a part of another is sound, even if it cannot stand alone.
    std::map<std::string, std::string> failures;
    std::set<std::string> sound;
    for (const std::string& path : Opened().Folder().Paths()) {
        try {
            // Clears what earlier loads left behind. Otherwise the files touched by a failed load
            // would count as sound after the next success.
            Opened().Folder().TakeUsed();
            LoadByPlace(path);
            // Reached only when the load did not throw.
            sound.merge(Opened().Folder().TakeUsed());
        } catch (const ContentError& error) {
            failures[path] = error.what();
        }
    }

    // One fault can make several files fail with the same message. The set reports it once and
    // sorts the result.
    std::set<std::string> messages;
    for (const auto& [path, message] : failures) {
        if (!sound.contains(path)) messages.insert(message);
    }
    return {messages.begin(), messages.end()};
}

void Open(const std::string& folder, ContentTypes types) { library.emplace(folder, std::move(types)); }

void Close() { library.reset(); }

}  // namespace Engine::Resources
