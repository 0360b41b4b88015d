/*
 * Unfolds content records into plans that no longer mention other files. A record that names an
 * origin is planned from that origin first, with the record itself as the arguments, and its own
 * entries are then applied on top, so the nearest user has the last word. Objects, templates and
 * overrides all end in the same Apply, which sorts keys into properties, components, children and
 * changes. Chains of origins end in Scope::Open, which refuses a file that comes round again.
 */
#include "engine/content/internal/Planner.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/content/internal/Scope.h"

namespace Engine::Content {
namespace {

constexpr int MostCopies = 10'000;

const std::map<std::string_view, Value ObjectPlan::*> Properties{
    {"tag", &ObjectPlan::tag},
    {"layer", &ObjectPlan::layer},
    {"active", &ObjectPlan::active},
    {"position", &ObjectPlan::position},
    {"rotation", &ObjectPlan::rotation},
    {"scale", &ObjectPlan::scale},
    {"rect", &ObjectPlan::rect},
    {"at", &ObjectPlan::at},
    {"lane", &ObjectPlan::lane},
    {"height", &ObjectPlan::height},
    {"on", &ObjectPlan::on},
};

// A key that the origin declares is an argument and nothing else: if a template has a parameter
// `position`, giving `position` feeds the template and does not move the object directly.
bool IsParameter(ContentFile* origin, std::string_view key) { return origin && Scope::Declares(origin->Root(), key); }

/// A record's entries without the arguments for its origin and without the keys that the caller has dealt with.
std::vector<Entry> OwnEntries(const Value& record, ContentFile* origin,
                              std::initializer_list<std::string_view> dealtWith) {
    std::vector<Entry> entries = record.Entries();
    std::erase_if(entries, [&](const Entry& entry) {
        return std::ranges::count(dealtWith, entry.Name()) > 0 || IsParameter(origin, entry.Name());
    });
    return entries;
}

// With both `if` and `unless` present, both have to agree.
bool IsWanted(const Value& record) {
    return std::ranges::none_of(record.Entries(), [](const Entry& entry) {
        return (entry.Name() == "if" && !entry.value.IsYes()) || (entry.Name() == "unless" && entry.value.IsYes());
    });
}

ComponentPlan PlanComponent(const Value& item) {
    if (item.IsScalar()) return {item.Text(), item};

    const std::vector<Entry> entries = item.Entries();
    if (entries.size() != 1) item.Refuse("a component is written as `Type` or `Type: {fields}`");
    return {entries.front().Name(), item, entries.front().value.Entries()};
}

// Gives the first of that type. The pointer holds until a component is added to the plan.
ComponentPlan* FindComponent(ObjectPlan& plan, std::string_view type) {
    const auto found = std::ranges::find(plan.components, type, &ComponentPlan::type);
    return found == plan.components.end() ? nullptr : &*found;
}

// Works on what is there already, so the entry that lists the component, here or in a template,
// has to be applied earlier.
void ChangeComponent(ObjectPlan& plan, const Entry& change) {
    ComponentPlan* component = FindComponent(plan, change.Name());
    if (!component)
        change.key->Refuse(fmt::format("there is no {} to change; list it under components", change.Name()));
    for (Entry& field : change.value.Entries()) Lay(component->fields, std::move(field));
}

// Shorthand for two components: `mesh` goes to the MeshFilter and the other fields go to the
// MeshRenderer. Components that a template brought along are kept, and the fields are laid over
// theirs.
void ApplyDraw(ObjectPlan& plan, const Value& draw) {
    if (!draw) return;
    for (const char* type : {"MeshFilter", "MeshRenderer"}) {
        if (!FindComponent(plan, type)) plan.components.push_back({type, draw});
    }
    for (const Entry& field : draw.Entries()) {
        Lay(FindComponent(plan, field.Name() == "mesh" ? "MeshFilter" : "MeshRenderer")->fields, field);
    }
}

}  // namespace

ContentFile* Planner::Origin(const Value& record, std::string_view key, Section section) {
    const Value name = record[key];
    return name ? name.Answering([&] { return &folder.Get(section, name.Text()); }) : nullptr;
}

// The base scene's objects come first, then this scene's own. The plan takes this scene's name and
// source in place of the base's.
ObjectPlan Planner::PlanScene(ContentFile& file, const Value& user) {
    const Value scene = Scope::Open(file.Root(), user);
    ContentFile* base = Origin(scene, "extends", Section::Scenes);
    ObjectPlan plan = base ? PlanScene(*base, scene) : ObjectPlan{};
    plan.names = {file.Stem()};
    plan.source = scene;
    plan.isScene = true;

    for (const Entry& entry : OwnEntries(scene, base, {"params", "extends", "override"})) {
        if (entry.Name() != "objects") entry.key->Refuse(fmt::format("unknown key '{}'", entry.Name()));
        AddChildren(plan, entry.value);
    }
    // After all objects are added, so that an override reaches inherited and own ones alike,
    // wherever it is written.
    Override(plan, scene["override"]);
    return plan;
}

ObjectPlan Planner::PlanTemplate(ContentFile& file, const Value& user) {
    const Value root = Scope::Open(file.Root(), user);
    ObjectPlan plan = PlanObject(root);
    // The file's name joins the names, but goes before a name that the root gives itself, as the
    // last one is what the object gets. Car.yaml with the root name Vehicle gives "Car",
    // "Vehicle"; without one, it gives just "Car".
    plan.names.insert(root["name"] ? plan.names.end() - 1 : plan.names.end(), file.Stem());
    // Drops the placeholder that PlanObject starts with; the file's name is there to take its
    // place.
    std::erase(plan.names, "");
    return plan;
}

// The condition and repeat keys are left out because AddChildren and AddCopies act on them before
// they call this.
ObjectPlan Planner::PlanObject(const Value& record) {
    ContentFile* origin = Origin(record, "use", Section::Templates);
    ObjectPlan plan = origin ? PlanTemplate(*origin, record) : ObjectPlan{.names = {""}};
    plan.source = record;

    for (const Entry& entry : OwnEntries(record, origin, {"params", "use", "if", "unless", "repeat", "every"})) {
        Apply(plan, entry);
    }
    return plan;
}

// Goes down to the innermost base first, then lays each record's fields over the result on the way
// back.
std::vector<Entry> Planner::AssetFields(const Value& record) {
    ContentFile* base = Origin(record, "extends", Section::Assets);
    std::vector<Entry> fields = base ? AssetFields(Scope::Open(base->Root(), record)) : std::vector<Entry>();
    for (Entry& own : OwnEntries(record, base, {"params", "extends"})) Lay(fields, std::move(own));
    return fields;
}

void Planner::AddChildren(ObjectPlan& parent, const Value& list) {
    for (const Value& record : list.Flattened()) {
        // A template may declare `repeat` as its own parameter. The record then makes one object
        // and passes the number on.
        if (record["repeat"] && !IsParameter(Origin(record, "use", Section::Templates), "repeat")) {
            AddCopies(parent, record);
        } else if (IsWanted(record)) {
            parent.children.push_back(PlanObject(record));
        }
    }
}

void Planner::AddCopies(ObjectPlan& parent, const Value& record) {
    const int count = record["repeat"].Integer();
    if (count < 0 || count > MostCopies) record["repeat"].Refuse(fmt::format("repeat goes from 0 to {}", MostCopies));

    for (int index = 0; index < count; ++index) {
        // Everything in the copy is read with `index` bound, so names, positions and conditions
        // can differ from copy to copy.
        const Value copy = record.Binding("index", index);
        if (!IsWanted(copy)) continue;

        ObjectPlan& plan = parent.children.emplace_back(PlanObject(copy));
        // Goes by the index, not by the copies made: with `every` at 5 and copy 1 left out, copies
        // 0 and 2 stand at 0 and 10.
        if (const Value every = copy["every"]) plan.beyondAt = index * every.Number();
    }
}

// Changes are applied in turn, and each looks its target up afresh, so a later one can reach
// children that an earlier one added.
void Planner::Override(ObjectPlan& plan, const Value& changes) {
    for (const Entry& change : changes.Entries()) {
        ObjectPlan* target = plan.FindBelow(change.Name());
        if (!target) change.key->Refuse(fmt::format("there is no object '{}' to override", change.Name()));
        for (const Entry& entry : change.value.Entries()) Apply(*target, entry);
    }
}

void Planner::Apply(ObjectPlan& plan, const Entry& entry) {
    const std::string& key = entry.Name();
    if (const auto property = Properties.find(key); property != Properties.end()) {
        plan.*property->second = entry.value.Over(plan.*property->second);
    } else if (key == "name") {
        // Added, not replaced, so that paths using the template's name still find the object. An
        // empty name keeps the one before.
        if (entry.value) plan.names.push_back(entry.value.Text());
    } else if (key == "draw") {
        ApplyDraw(plan, entry.value);
    } else if (key == "components") {
        for (const Value& item : entry.value.Flattened()) plan.components.push_back(PlanComponent(item));
    } else if (key == "children") {
        AddChildren(plan, entry.value);
    } else if (key == "override") {
        Override(plan, entry.value);
    } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
        // A capital marks a component's type, and so keeps it apart from the plain keys. The cast
        // is needed because isupper is undefined for negative characters.
        ChangeComponent(plan, entry);
    } else {
        entry.key->Refuse(fmt::format("unknown key or parameter '{}'", key));
    }
}

}  // namespace Engine::Content
