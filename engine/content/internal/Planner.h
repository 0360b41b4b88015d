#pragma once

#include <vector>

#include "engine/content/internal/ContentFolder.h"
#include "engine/content/internal/ObjectPlan.h"

namespace Engine::Content {

/// Unfolds what files say with `use`, `extends`, `override`, `repeat` and `if`.
class Planner {
public:
    explicit Planner(ContentFolder& folder) : folder(folder) {}

    /// The scene's objects are the plan's children. `user` holds the arguments.
    ObjectPlan PlanScene(ContentFile& file, const Value& user = {});
    ObjectPlan PlanTemplate(ContentFile& file, const Value& user = {});
    ObjectPlan PlanObject(const Value& record);

    /// An asset's fields, laid over those of the asset that it extends.
    std::vector<Entry> AssetFields(const Value& record);

private:
    /// The file that a record names under `key`; null when it has no such key.
    ContentFile* Origin(const Value& record, std::string_view key, Section section);

    void AddChildren(ObjectPlan& parent, const Value& list);
    void AddCopies(ObjectPlan& parent, const Value& record);
    void Override(ObjectPlan& plan, const Value& changes);
    void Apply(ObjectPlan& plan, const Entry& entry);

    ContentFolder& folder;
};

}  // namespace Engine::Content
