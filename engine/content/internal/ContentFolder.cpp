/*
 * Lists the content files once, at construction, and finds them by path or by stem within a
 * section. Text is read and parsed only when a file is first asked for, and then kept. Files added
 * with Define join the same maps and replace what was there. Find also notes each file it returns,
 * which TakeUsed hands over.
 */
#include "engine/content/internal/ContentFolder.h"

#include <fmt/core.h>

#include <array>
#include <filesystem>

#include "engine/content/ContentError.h"
#include "engine/core/Files.h"

namespace Engine::Content {

Section SectionOf(std::string_view path) {
    if (path.starts_with("scenes/") || path.starts_with("levels/")) return Section::Scenes;
    return path.starts_with("templates/") ? Section::Templates : Section::Assets;
}

bool IsYaml(std::string_view path) { return path.ends_with(".yaml"); }

std::string ContentFile::Stem() const { return std::filesystem::path(path).stem(); }

const std::string& ContentFile::Text() {
    // A file from Define already has its text, so its empty location is not read.
    if (!text) text = Files::Read(location);
    if (!text) throw ContentError(path, 1, "the file is gone");
    return *text;
}

const Node& ContentFile::Root() {
    if (!root) root = Node::Parse(path, Text());
    return *root;
}

ContentFolder::ContentFolder(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) throw ContentError("There is no content folder at " + folder);

    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        // is_regular_file follows links, so links need a test of their own to be left out.
        if (hidden || entry.is_symlink() || !entry.is_regular_file()) continue;

        // Both maps hold pointers into `files`. A deque does not move its elements when it grows
        // at the end, as a vector would.
        ContentFile& file = files.emplace_back(entry.path().lexically_relative(folder).generic_string(), entry.path());
        byPath[file.Path()] = &file;
        if (auto* namesakes = Namesakes(file)) namesakes->push_back(&file);
    }
}

void ContentFolder::Define(const std::string& path, std::string text) {
    ContentFile& file = files.emplace_back(path, "", std::move(text));
    byPath[path] = &file;
    // Replaces the whole list, so the new file does not clash with those it hides. They stay in
    // `files`, and references to them stay valid.
    if (auto* namesakes = Namesakes(file)) *namesakes = {&file};
}

/// Null for a file that is known by its path alone.
std::vector<ContentFile*>* ContentFolder::Namesakes(const ContentFile& file) {
    const Section section = SectionOf(file.Path());
    if (section == Section::Assets && !file.Path().starts_with("data/")) return nullptr;
    // This creates an empty list for a new stem. The caller must put a file in it, since Find
    // takes the front without a test.
    return &byStem[{section, file.Stem()}];
}

// An exact path wins over a stem, but only within the section asked for. A stem shared by several
// files is an error only once it is looked up.
ContentFile* ContentFolder::Find(Section section, std::string_view name) {
    ContentFile* file = nullptr;
    if (const auto exact = byPath.find(name); exact != byPath.end() && SectionOf(name) == section) {
        file = exact->second;
    } else if (const auto named = byStem.find({section, std::string(name)}); named != byStem.end()) {
        file = named->second.front();
        // Front and back are the same file only when the list has one entry.
        const ContentFile* other = named->second.back();
        if (other != file) throw ContentError(fmt::format("'{}' is both {} and {}", name, file->Path(), other->Path()));
    }
    if (file) used.insert(file->Path());
    return file;
}

ContentFile& ContentFolder::Get(Section section, std::string_view name) {
    // In the order of the Section enumerators, which index it.
    constexpr std::array Nouns{"scene", "template", "asset"};
    if (ContentFile* file = Find(section, name)) return *file;
    throw ContentError(fmt::format("unknown {} '{}'", Nouns[static_cast<int>(section)], name));
}

std::vector<std::string> ContentFolder::Paths() const {
    std::vector<std::string> paths;
    for (const auto& entry : byPath) paths.push_back(entry.first);
    return paths;
}

}  // namespace Engine::Content
