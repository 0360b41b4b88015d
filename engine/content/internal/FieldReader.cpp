/*
 * Answers a type's field visits with values from parsed content. `levels` is a stack: entering a
 * field or an element pushes its value, Leave pops it, and the Value, Choice, Reference and Shared
 * calls read the top. Each record keeps the entries nobody has asked for yet, so EndRecord can
 * refuse misspelt or unknown ones. References are resolved through the owner's plan, and assets
 * and templates through the library.
 */
#include "engine/content/internal/FieldReader.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/content/internal/Library.h"
#include "engine/content/internal/MathValues.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Content {

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, so it is released with free. It is null on
    // failure, and the raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), {}, {}, {}), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void FieldReader::Fill(const std::string& type, const Content::Value& source, std::vector<Entry> entries,
                       const std::function<void()>& visit) {
    levels = {{.name = type, .value = source, .unread = std::move(entries)}};
    source.Answering(visit);
    EndRecord();
}

// Pushes a level only when it returns true, so Leave belongs to that case alone.
bool FieldReader::EnterField(std::string_view name) {
    Level& record = levels.back();
    // Noted even when the content lacks the field, because EndRecord lists these names as the ones
    // allowed.
    record.listed.emplace_back(name);

    Content::Value value;
    // The exchange lets only the first field take the short form's value. Later fields find no
    // entry and are not entered.
    if (std::exchange(record.standsForFirstField, false)) {
        value = record.value;
    } else if (const auto entry = std::ranges::find(record.unread, name, &Entry::Name); entry != record.unread.end()) {
        value = std::move(entry->value);
        record.unread.erase(entry);
    }
    if (!value) return false;

    // The push may move the levels, so `record` must not be used after it.
    levels.push_back({std::string(name), std::move(value)});
    return true;
}

// Needs a ListSize call on the same level first, as that fills `items`. The element takes the
// list's name for use in messages.
void FieldReader::EnterElement(std::size_t index) {
    levels.push_back({levels.back().name, levels.back().items[index]});
}

// Must come before EnterField for the same name, which removes the entry. A key without a value
// counts as missing.
void FieldReader::Require(std::string_view name) {
    const Level& record = levels.back();
    const auto entry = std::ranges::find(record.unread, name, &Entry::Name);
    const bool given = record.standsForFirstField || (entry != record.unread.end() && entry->value);
    if (!given) record.value.Refuse(fmt::format("{} needs '{}'", record.name, name));
}

void FieldReader::BeginRecord() {
    Level& record = levels.back();
    // A plain value where a record is expected is the short form: for fields x and y, a bare 5 is
    // read as x: 5.
    record.standsForFirstField = record.value && !record.value.IsRecord();
    if (!record.standsForFirstField) record.unread = record.value.Entries();
}

void FieldReader::EndRecord() {
    const Level& record = levels.back();
    for (const Entry& entry : record.unread) {
        entry.key->Refuse(fmt::format("{} has no field '{}' (it has: {})", record.name, entry.Name(),
                                      fmt::join(record.listed, ", ")));
    }
}

std::size_t FieldReader::ListSize(std::size_t) {
    levels.back().items = Current().Items();
    return levels.back().items.size();
}

// The entries also become `unread`, so that EnterField can then find each key. Keys without a
// value are left out.
std::vector<std::string> FieldReader::Keys(std::vector<std::string>) {
    levels.back().unread = Current().Entries();
    std::vector<std::string> keys;
    for (const Entry& entry : levels.back().unread) {
        if (entry.value) keys.push_back(entry.Name());
    }
    return keys;
}

void FieldReader::Value(bool& value) { value = Current().Switch(); }
void FieldReader::Value(int& value) { value = Current().Integer(); }
void FieldReader::Value(float& value) { value = static_cast<float>(Current().Number()); }
void FieldReader::Value(double& value) { value = Current().Number(); }
void FieldReader::Value(std::string& value) { value = Current().Text(); }
void FieldReader::Value(Vector2& value) { Read(Current(), value); }
void FieldReader::Value(Vector3& value) { Read(Current(), value); }
void FieldReader::Value(Vector4& value) { Read(Current(), value); }
void FieldReader::Value(Quaternion& value) { Read(Current(), value); }
void FieldReader::Value(Color& value) { Read(Current(), value); }

// Stores the position in `names`: for "left" and "right", the text "right" gives 1.
void FieldReader::Choice(int& value, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, Current().Text());
    if (found == names.end()) {
        Current().Refuse(fmt::format("expected one of {}, found '{}'", fmt::join(names, ", "), Current().Text()));
    }
    value = static_cast<int>(found - names.begin());
}

// A record is a template, and text is a path searched from the owner's place in its plan. Without
// an owner, as for assets, every path is refused.
SceneObject& FieldReader::ReferredObject() const {
    if (Current().IsRecord()) return library.TemplateFrom(Current());

    const std::string& path = Current().Text();
    if (const ObjectPlan* found = owner ? owner->FindNearest(path) : nullptr) return *found->made;
    Current().Refuse(fmt::format("unknown object '{0}' (a template is written {{use: {0}}})", path));
}

// No value leaves `id` as it was. The object itself is tried first, then its transform, then its
// behaviours in order, and the first that fits is taken. `type` serves only the message.
void FieldReader::Reference(ObjectId& id, const std::type_info& type, TypeTest fits) {
    if (!Current()) return;
    const SceneObject& object = ReferredObject();

    std::vector<const Object*> candidates{&object, &object.GetTransform()};
    for (const auto& behaviour : object.Behaviours()) candidates.push_back(behaviour.get());
    const auto found = std::ranges::find_if(candidates, [fits](const Object* candidate) { return fits(*candidate); });
    if (found == candidates.end()) Current().Refuse(fmt::format("'{}' has no {}", object.name, TypeName(type)));
    id = (*found)->Id();
}

void FieldReader::Shared(std::shared_ptr<Asset>& asset, const std::type_info& type) {
    if (!Current()) return;
    asset = Current().Answering([&] {
        // A scalar names an asset, and anything else describes one in place.
        return Current().IsScalar() ? library.AssetNamed(Current().Text(), type) : library.AssetFrom(Current(), type);
    });
}

}  // namespace Engine::Content
