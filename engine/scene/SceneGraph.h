#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Owns every scene object and runs the callbacks of their behaviours. The game speaks to it through `Scene`; this
/// side is for the frame loop and the content loader.
class SceneGraph {
public:
    enum class Kind { Plain, Rect };

    static SceneGraph& Instance();

    /// An object that stays asleep until it is refreshed.
    SceneObject& Create(std::string name, Transform* parent, Kind kind);
    /// The root of a template or of a scene's original. Nothing below it ever wakes.
    SceneObject& CreateDormant(std::string name, Kind kind);
    /// A copy that stays asleep until it is refreshed.
    SceneObject& Copy(const SceneObject& original, Transform* parent);
    /// A behaviour that stays asleep until it is refreshed.
    static Behaviour& Attach(SceneObject& object, Behaviour::Factory factory);
    static void Keep(SceneObject& object);

    /// Runs the callbacks that are due after a change of activation, parent or `enabled`.
    void Refresh(SceneObject& object);
    void Refresh(Behaviour& behaviour);

    void Destroy(SceneObject& object);
    void Destroy(Behaviour& behaviour);
    void DestroyLater(Object& object) { doomed.emplace_back(object); }

    /// Destroys all that is not kept across loads, then makes the children of a copy of `original` the scene's roots.
    void ReplaceScene(const SceneObject& original);
    /// Destroys everything, kept objects and templates too.
    void Clear();

    const std::vector<Transform*>& Roots() const { return roots; }
    /// The list in which the object stands while it has no parent.
    std::vector<Transform*>& RootsOf(const SceneObject& object) { return object.dormant ? dormantRoots : roots; }

    void StartRoutine(Behaviour& owner, Routine routine);

    // The phases of a frame.
    void RunStarts();
    /// Calls back every running behaviour that has started, in the order in which they were enabled.
    void Run(void (Behaviour::*callback)());
    void RunRoutines();
    void FinishDestruction();

private:
    struct RunningRoutine {
        Ref<Behaviour> owner;  // null once the routine has ended or was stopped
        Routine routine;
    };

    SceneObject& Allocate(std::string name, Kind kind);
    SceneObject& CopyHierarchy(const SceneObject& original, Transform* parent,
                               std::vector<std::pair<Object*, Object*>>& copies);
    void MarkActivation(SceneObject& object, std::vector<Ref<Behaviour>>& affected);
    void DestroyRoots(bool keptToo);
    void Bury(SceneObject& object);
    static void Advance(RunningRoutine& running);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<Transform*> roots;
    std::vector<Transform*> dormantRoots;

    std::vector<Ref<Behaviour>> unstarted;
    std::vector<Ref<Behaviour>> scheduled;
    /// A list, because a routine may start others while it runs.
    std::list<RunningRoutine> routines;

    std::vector<Ref<Object>> doomed;
    /// Destroyed in this frame, and perhaps still on the call stack.
    std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace Engine
