/*
 * Turns a finished plan into live objects in two stages. MakeObjects creates each object with its
 * pose and behaviours and records them in the plan's `made` and `parent` links; FillObjects then
 * relies on those links and must run second, on the same plan. Each stage walks the tree from
 * parents to children. Between the two, the plan must stay where it is, because the links point
 * into it.
 */
#include "engine/content/internal/ObjectMaker.h"

#include <fmt/core.h>

#include "engine/content/internal/FieldReader.h"
#include "engine/content/internal/MathValues.h"
#include "engine/content/internal/TrackPlacement.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneGraph.h"

namespace Engine::Content {
namespace {

/// Parents before children, siblings in order.
void ForEach(ObjectPlan& plan, const std::function<void(ObjectPlan&)>& action) {
    action(plan);
    for (ObjectPlan& child : plan.children) ForEach(child, action);
}

// An object without a layer takes its parent's, which is already settled because parents are made
// first. A root falls back to 0.
int LayerOf(const ObjectPlan& plan) {
    if (!plan.layer) return plan.parent ? plan.parent->made->layer : 0;

    const int layer = Layers::NameToLayer(plan.layer.Text());
    if (layer == Layers::Missing) plan.layer.Refuse(fmt::format("unknown layer '{}'", plan.layer.Text()));
    return layer;
}

// A rect needs a transform of the rect kind, which MakeObject picks by the same test of
// `plan.rect`.
void SetPose(const ObjectPlan& plan, Transform& transform) {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale(1);
    Read(plan.position, position);
    Read(plan.rotation, rotation);
    Read(plan.scale, scale);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);

    if (!plan.rect) return;
    RectTransform::Layout layout;
    Read(plan.rect, layout);
    // Both positions count: a position of (10, 5, 0) and a rect position of (1, 2) give (11, 7)
    // before any margin.
    layout.anchoredPosition += Vector2(position);
    transform.AsRect()->SetLayout(layout);
}

void MakeObject(ObjectPlan& plan, const ContentTypes& types) {
    SceneGraph& graph = SceneGraph::Instance();
    const SceneGraph::Kind kind = plan.rect ? SceneGraph::Kind::Rect : SceneGraph::Kind::Plain;
    // An object that neither it nor a template names has a single empty name.
    const std::string name = plan.names.back().empty() ? "Object" : plan.names.back();
    SceneObject& object =
        plan.parent ? graph.Create(name, &plan.parent->made->GetTransform(), kind) : graph.CreateDormant(name, kind);
    plan.made = &object;
    // Set before the walk reaches the children, which look up their parent's object and layer
    // through it.
    for (ObjectPlan& child : plan.children) child.parent = &plan;

    if (plan.tag) object.tag = plan.tag.Text();
    if (plan.active) object.SetActive(plan.active.Switch());
    object.layer = LayerOf(plan);
    SetPose(plan, object.GetTransform());

    for (ComponentPlan& component : plan.components) {
        const Behaviour::Factory factory = types.FindBehaviour(component.type);
        if (!factory) component.source.Refuse(fmt::format("unknown component '{}'", component.type));
        component.made = &SceneGraph::Attach(object, factory);
    }
}

// Runs once for each plan, as the written fields are moved out to the reader.
void ReadFields(ObjectPlan& plan, Library& library) {
    for (ComponentPlan& component : plan.components) {
        FieldReader reader(library, &plan);
        bool enabled = true;
        // `enabled` is read along with the behaviour's own fields, so any behaviour accepts it
        // without declaring it. It takes effect after the fields are filled.
        reader.Fill(component.type, component.source, std::move(component.fields), [&] {
            component.made->Fields(reader);
            reader("enabled", enabled);
        });
        component.made->SetEnabled(enabled);
    }
}

void Validate(const ObjectPlan& plan) {
    for (const ComponentPlan& component : plan.components) {
        component.source.Answering([&] { component.made->OnValidate(); });
    }
}

}  // namespace

void MakeObjects(ObjectPlan& root, const ContentTypes& types) {
    ForEach(root, [&](ObjectPlan& plan) { MakeObject(plan, types); });
}

// The passes are kept apart: placement starts when all fields in the tree are read, and a
// behaviour's OnValidate runs when every object is filled and placed.
void FillObjects(ObjectPlan& root, Library& library) {
    ForEach(root, [&](ObjectPlan& plan) { ReadFields(plan, library); });
    TrackPlacement placement(*root.made);
    ForEach(root, [&](ObjectPlan& plan) { placement.Place(plan); });
    ForEach(root, Validate);
}

}  // namespace Engine::Content
