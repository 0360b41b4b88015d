#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/internal/ObjectPlan.h"
#include "engine/core/FieldVisitor.h"

namespace Engine::Content {

class Library;

/// Fills a type's fields with what a file says.
class FieldReader final : public FieldVisitor {
public:
    /// References are looked for around `owner`; an asset has none.
    FieldReader(Library& library, ObjectPlan* owner) : library(library), owner(owner) {}

    /// Serves `entries` to the fields that `visit` lists, and refuses those that are left over.
    void Fill(const std::string& type, const Content::Value& source, std::vector<Entry> entries,
              const std::function<void()>& visit);

private:
    /// A value that has been entered.
    struct Level {
        std::string name;
        Content::Value value;
        std::vector<Content::Value> items;
        std::vector<Entry> unread;
        std::vector<std::string> listed;
        bool standsForFirstField = false;
    };

    bool EnterField(std::string_view name) override;
    void EnterElement(std::size_t index) override;
    void Leave() override { levels.pop_back(); }
    void Require(std::string_view name) override;
    void BeginRecord() override;
    void EndRecord() override;
    std::size_t ListSize(std::size_t current) override;
    std::vector<std::string> Keys(std::vector<std::string> current) override;

    void Value(bool& value) override;
    void Value(int& value) override;
    void Value(float& value) override;
    void Value(double& value) override;
    void Value(std::string& value) override;
    void Value(Vector2& value) override;
    void Value(Vector3& value) override;
    void Value(Vector4& value) override;
    void Value(Quaternion& value) override;
    void Value(Color& value) override;
    void Choice(int& value, std::span<const std::string_view> names) override;
    void Reference(ObjectId& id, const std::type_info& type, TypeTest fits) override;
    void Shared(std::shared_ptr<Asset>& asset, const std::type_info& type) override;

    const Content::Value& Current() const { return levels.back().value; }
    SceneObject& ReferredObject() const;

    Library& library;
    ObjectPlan* owner;
    std::vector<Level> levels;
};

/// A type's name as it is written in code, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace Engine::Content
