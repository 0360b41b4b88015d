#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace Engine {

class ContentTypes;
class SceneObject;

/// What is authored under the content folder; docs/content.md describes it. Each file is loaded once and then shared.
/// An unknown name or bad content throws `ContentError`.
namespace Resources {

std::shared_ptr<Asset> Load(std::string_view name, const std::type_info& type);

/// An asset by its path ("flags/france.svg") or, under data/, by its file's stem ("DefLevelList").
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(name, typeid(T)));
}

bool HasAsset(std::string_view name);

/// A file's text, named as an asset is.
const std::string& LoadText(std::string_view name);

/// A template's dormant root, for `Scene::Instantiate`.
Ref<SceneObject> LoadTemplate(std::string_view name);
bool HasTemplate(std::string_view name);

/// A dormant object, named after the scene, whose children are the scene's objects. Takes a name or a path.
Ref<SceneObject> LoadScene(std::string_view name);

/// Only the last few scenes that were entered stay loaded. An older one goes, with the assets that nothing else holds.
void NoteVisit(std::string_view scene);

/// Adds a file from memory, which hides one of the same path or name in the folder.
void Define(const std::string& path, std::string text);

/// Loads every file and returns the message of each error.
std::vector<std::string> LoadEverything();

/// The application opens the folder as it starts, and closes it, dropping all that was loaded, as it ends.
void Open(const std::string& folder, ContentTypes types);
void Close();

}  // namespace Resources
}  // namespace Engine
