#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/internal/Node.h"

namespace Engine::Content {

/// The groups of files within which a stem is a name.
enum class Section { Scenes, Templates, Assets };

Section SectionOf(std::string_view path);
bool IsYaml(std::string_view path);

/// Read and parsed when first asked for.
class ContentFile {
public:
    ContentFile(std::string path, std::string location, std::optional<std::string> text = {})
        : path(std::move(path)), location(std::move(location)), text(std::move(text)) {}

    /// Within the content folder.
    const std::string& Path() const { return path; }
    std::string Stem() const;

    const std::string& Text();
    const Node& Root();

private:
    std::string path;
    std::string location;
    std::optional<std::string> text;
    std::optional<Node> root;
};

/// The list of the content's files. Names are only ever looked up in it, so none can reach outside the folder.
class ContentFolder {
public:
    explicit ContentFolder(const std::string& folder);

    void Define(const std::string& path, std::string text);

    /// By path or by stem. Null when there is none.
    ContentFile* Find(Section section, std::string_view name);
    ContentFile& Get(Section section, std::string_view name);

    std::vector<std::string> Paths() const;

    /// The paths of the files found since the last call.
    std::set<std::string> TakeUsed() { return std::exchange(used, {}); }

private:
    std::vector<ContentFile*>* Namesakes(const ContentFile& file);

    std::deque<ContentFile> files;
    std::map<std::string, ContentFile*, std::less<>> byPath;
    std::map<std::pair<Section, std::string>, std::vector<ContentFile*>> byStem;
    std::set<std::string> used;
};

}  // namespace Engine::Content
