/*
 * Owns the scene's objects and drives the life of their behaviours. Creating, copying and
 * destroying change the hierarchy, and Refresh then brings activation flags and callbacks into
 * line with it. Running behaviours wait in lists for their Start and their repeated callbacks.
 * Callbacks may change the scene at nearly any point, so loops over them hold Refs or go by index,
 * and state is checked again after each call. Destroyed objects move to a graveyard, which keeps
 * their memory valid until FinishDestruction empties it.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/scene/FieldCopy.h"
#include "engine/scene/RectTransform.h"

namespace Engine {
namespace {

void Call(Behaviour& behaviour, void (Behaviour::*callback)()) {
    try {
        (behaviour.*callback)();
    } catch (...) {
        // Rethrowing inside Guard reuses its logging, and a std::function is needed only when
        // something was thrown.
        behaviour.Guard([] { throw; });
    }
}

// A snapshot, since destroying a root changes the list being walked; the Refs show which objects
// have gone meanwhile.
std::vector<Ref<SceneObject>> ObjectsOf(const std::vector<Transform*>& transforms) {
    std::vector<Ref<SceneObject>> objects;
    objects.reserve(transforms.size());
    for (const Transform* transform : transforms) objects.emplace_back(transform->GetSceneObject());
    return objects;
}

void CopyPose(Transform& from, Transform& to) {
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    // The layout comes last and replaces the anchored position that SetLocalPosition derived. The
    // z set above survives, as laying out keeps it.
    if (from.AsRect()) to.AsRect()->SetLayout(from.AsRect()->GetLayout());
}

}  // namespace

SceneGraph& SceneGraph::Instance() {
    // Never destroyed: behaviours must not be torn down after the modules that they belong to.
    static SceneGraph* const graph = new SceneGraph;
    return *graph;
}

SceneObject& SceneGraph::Allocate(std::string name, Kind kind) {
    std::unique_ptr<SceneObject> owned(new SceneObject);
    SceneObject& object = *owned;
    object.name = std::move(name);
    object.transform = kind == Kind::Rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    object.transform->owner = &object;
    objects.emplace(&object, std::move(owned));
    return object;
}

SceneObject& SceneGraph::Create(std::string name, Transform* parent, Kind kind) {
    SceneObject& object = Allocate(std::move(name), kind);
    Transform& transform = *object.transform;
    transform.parent = parent;
    transform.Siblings().push_back(&transform);
    // Called once the parent is set, because a RectTransform lays itself out inside the parent's
    // rectangle. The object stays inactive until Refresh.
    transform.OnParentChanged();
    return object;
}

SceneObject& SceneGraph::CreateDormant(std::string name, Kind kind) {
    SceneObject& object = Allocate(std::move(name), kind);
    object.dormant = true;
    dormantRoots.push_back(object.transform.get());
    return object;
}

Behaviour& SceneGraph::Attach(SceneObject& object, Behaviour::Factory factory) {
    // The behaviour's constructor runs inside factory(), before it has an owner.
    Behaviour& behaviour = *object.behaviours.emplace_back(factory());
    behaviour.owner = &object;
    behaviour.factory = factory;
    return behaviour;
}

void SceneGraph::Keep(SceneObject& object) { object.transform->Root().GetSceneObject().kept = true; }

SceneObject& SceneGraph::Copy(const SceneObject& original, Transform* parent) {
    std::vector<std::pair<Object*, Object*>> copies;
    SceneObject& copy = CopyHierarchy(original, parent, copies);
    // Fields are copied only when the whole hierarchy exists, so that references between its parts
    // can be turned to their copies.
    CopyFields(copies);
    return copy;
}

SceneObject& SceneGraph::CopyHierarchy(const SceneObject& original, Transform* parent,
                                       std::vector<std::pair<Object*, Object*>>& copies) {
    Transform& source = *original.transform;

    SceneObject& copy = Create(original.name, parent, source.AsRect() ? Kind::Rect : Kind::Plain);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    CopyPose(source, *copy.transform);
    copies.emplace_back(&source.GetSceneObject(), &copy);
    copies.emplace_back(&source, copy.transform.get());

    for (const auto& behaviour : original.behaviours) {
        // The stored factory makes a twin of the same type, which playing back the fields relies
        // on.
        Behaviour& twin = Attach(copy, behaviour->factory);
        twin.enabled = behaviour->enabled;
        copies.emplace_back(behaviour.get(), &twin);
    }
    for (const Transform* child : source.children) {
        // The first pair holds the topmost copy, which Create has already added to its parent's
        // children. Without this test, copying an object to a place below itself would never end.
        const bool isTheCopy = &child->GetSceneObject() == copies.front().second;  // it was put below its original
        if (!isTheCopy) CopyHierarchy(child->GetSceneObject(), copy.transform.get(), copies);
    }
    return copy;
}

// Sets flags and collects the affected behaviours, parents before children, but runs no callback.
// Where an object's state does not change, its children's cannot either, so the walk stops there.
void SceneGraph::MarkActivation(SceneObject& object, std::vector<Ref<Behaviour>>& affected) {
    const Transform* parent = object.transform->parent;
    const bool allowed = parent ? parent->GetSceneObject().activeInHierarchy : !object.dormant;
    const bool active = allowed && object.activeSelf && !object.dying;
    if (active == object.activeInHierarchy) return;

    object.activeInHierarchy = active;
    for (const auto& behaviour : object.behaviours) affected.emplace_back(*behaviour);
    for (const Transform* child : object.transform->children) MarkActivation(child->GetSceneObject(), affected);
}

void SceneGraph::Refresh(SceneObject& object) {
    std::vector<Ref<Behaviour>> affected;
    // The flags of the whole subtree are settled before the first callback, which therefore sees a
    // consistent hierarchy.
    MarkActivation(object, affected);

    for (RunningRoutine& running : routines) {
        // Only the owner is cleared, because this routine may be the one now running further up
        // the call stack. FinishDestruction removes the entry.
        if (running.owner && !running.owner->GetSceneObject().activeInHierarchy) running.owner = nullptr;
    }
    for (const Ref<Behaviour> behaviour : affected) {
        if (behaviour) Refresh(*behaviour);
    }
}

void SceneGraph::Refresh(Behaviour& behaviour) {
    // Evaluated anew at each use, as Awake may deactivate the object or destroy the behaviour, in
    // which case OnEnable must not follow.
    const auto alive = [&] { return behaviour.owner->activeInHierarchy && !behaviour.dying; };
    if (alive() && !behaviour.awake) {
        behaviour.awake = true;
        Call(behaviour, &Behaviour::Awake);
    }

    const bool running = alive() && behaviour.enabled;
    if (running == behaviour.running) return;
    // Set before the callback: if OnEnable disables the behaviour, the nested Refresh sees it as
    // running and calls OnDisable.
    behaviour.running = running;
    if (running && !behaviour.started) unstarted.emplace_back(behaviour);
    // The flag prevents a second entry. A behaviour that is disabled and enabled again within a
    // frame is still in the list, and would otherwise be updated twice.
    if (running && !std::exchange(behaviour.scheduled, true)) scheduled.emplace_back(behaviour);
    Call(behaviour, running ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void SceneGraph::Destroy(Behaviour& behaviour) {
    // Marking it first makes a repeated call from its own callbacks return at once, and makes
    // Refresh switch it off.
    if (std::exchange(behaviour.dying, true)) return;
    Refresh(behaviour);
    if (std::exchange(behaviour.awake, false)) Call(behaviour, &Behaviour::OnDestroy);

    auto& siblings = behaviour.owner->behaviours;
    // Searched for only after the callbacks, which may have changed the list.
    const auto owned = std::ranges::find(siblings, &behaviour, &std::unique_ptr<Behaviour>::get);
    behaviour.Expire();
    // The memory must outlast this call, since one of the behaviour's own methods may be on the
    // stack.
    graveyard.push_back(std::move(*owned));
    siblings.erase(owned);
}

void SceneGraph::Destroy(SceneObject& object) {
    if (std::exchange(object.dying, true)) return;
    const Ref<SceneObject> stillThere = object;  // a callback may destroy an ancestor meanwhile
    Refresh(object);

    // All of the hierarchy is still there while its behaviours say goodbye.
    for (const Ref<Behaviour> behaviour : object.GetComponentsInChildren<Behaviour>(true)) {
        if (behaviour) Refresh(*behaviour);  // a deactivation further up the call stack may not have reached it yet
        // A callback may have moved part of the hierarchy elsewhere, and what is no longer below
        // the object is spared.
        const bool goes = behaviour && behaviour->GetTransform().IsChildOf(*object.transform);
        if (goes && std::exchange(behaviour->awake, false)) Call(*behaviour, &Behaviour::OnDestroy);
    }
    // If OnDestroy destroyed the parent, that call has already buried this object, and it is no
    // longer in the map to be extracted again.
    if (!stillThere) return;
    std::erase(object.transform->Siblings(), object.transform.get());
    Bury(object);
}

// Expires handles and hands ownership to the graveyard, children first. Marking descendants as
// dying makes a later Destroy on one of them do nothing.
void SceneGraph::Bury(SceneObject& object) {
    for (const Transform* child : object.transform->children) Bury(child->GetSceneObject());
    for (const auto& behaviour : object.behaviours) behaviour->Expire();
    object.dying = true;
    object.transform->Expire();
    object.Expire();
    graveyard.push_back(std::move(objects.extract(&object).mapped()));
}

void SceneGraph::DestroyRoots(bool keptToo) {
    const auto goes = [keptToo](const Transform* root) { return keptToo || !root->GetSceneObject().kept; };

    // A destroy callback may make new objects; they belong to the scene that is going.
    while (std::ranges::any_of(roots, goes)) {
        // One pass covers the roots that exist now; the outer loop repeats for those that
        // callbacks add.
        for (const Ref<SceneObject> root : ObjectsOf(roots)) {
            if (root && goes(root->transform.get())) Destroy(*root);
        }
    }
}

void SceneGraph::ReplaceScene(const SceneObject& original) {
    DestroyRoots(false);
    FinishDestruction();  // a `Lifetime` that an old behaviour holds must not last into the new scene

    SceneObject& holder = Copy(original, nullptr);
    // The original is only a container: its children become the roots. They are taken out first,
    // or destroying the holder would take them along. The holder is never refreshed, so its own
    // behaviours get no callbacks.
    const std::vector<Transform*> made = std::exchange(holder.transform->children, {});
    for (Transform* root : made) {
        root->parent = nullptr;
        root->Invalidate();
        root->OnParentChanged();
        roots.push_back(root);
    }
    Destroy(holder);

    std::vector<Ref<Behaviour>> affected;
    // All roots are marked before the first Awake, so that one root's callbacks find the others
    // already active.
    for (const Transform* root : made) MarkActivation(root->GetSceneObject(), affected);
    for (const Ref<Behaviour> behaviour : affected) {
        if (behaviour) Refresh(*behaviour);
    }
}

void SceneGraph::Clear() {
    DestroyRoots(true);
    for (const Ref<SceneObject> root : ObjectsOf(dormantRoots)) Destroy(*root);
    unstarted.clear();
    FinishDestruction();
}

void SceneGraph::StartRoutine(Behaviour& owner, Routine routine) {
    routines.push_back({owner, std::move(routine)});
    Advance(routines.back());
}

void SceneGraph::Advance(RunningRoutine& running) {
    // Stays true when the routine throws, so a failed routine counts as ended once Guard has
    // logged the error.
    bool ended = true;
    running.owner->Guard([&] { ended = running.routine.Advance(); });
    // The routine may have destroyed its owner or deactivated the object, so both are checked
    // after it ran.
    if (ended || !running.owner || !running.owner->GetSceneObject().activeInHierarchy) running.owner = nullptr;
}

void SceneGraph::RunStarts() {
    // By index here and below: the callbacks may add to the list.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Behaviour* behaviour = unstarted[i].Get();
        // One that was disabled before its turn is skipped; as it has not started, Refresh lists
        // it again when it is next enabled. The exchange keeps a doubly listed one from starting
        // twice.
        if (behaviour && behaviour->running && !std::exchange(behaviour->started, true)) {
            Call(*behaviour, &Behaviour::Start);
        }
    }
    unstarted.clear();
}

void SceneGraph::Run(void (Behaviour::*callback)()) {
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Behaviour* behaviour = scheduled[i].Get();
        // A behaviour enabled after RunStarts has passed is left out until its Start has run.
        if (behaviour && behaviour->running && behaviour->started) Call(*behaviour, callback);
    }
}

void SceneGraph::RunRoutines() {
    for (RunningRoutine& running : routines) {
        if (running.owner) Advance(running);
    }
}

void SceneGraph::FinishDestruction() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // An entry that has already been destroyed yields null, so listing an object twice does no
        // harm.
        Object* object = doomed[i].Get();
        if (auto* behaviour = dynamic_cast<Behaviour*>(object)) {
            Destroy(*behaviour);
        } else if (object) {
            Destroy(static_cast<SceneObject&>(*object));
        }
    }
    doomed.clear();

    routines.remove_if([](const RunningRoutine& running) { return !running.owner; });
    std::erase_if(scheduled, [](Ref<Behaviour> entry) {
        Behaviour* behaviour = entry.Get();
        // The flag has to match whether the entry stays, or Refresh would fail to list the
        // behaviour when it is enabled again.
        if (behaviour) behaviour->scheduled = behaviour->running;
        return !behaviour || !behaviour->running;
    });
    while (!graveyard.empty()) std::exchange(graveyard, {}).clear();  // a destructor may destroy more
}

}  // namespace Engine
