#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace Engine {

class Collider;
class FieldVisitor;
class Routine;
struct Collision;

/// The base of all that a scene object does. What a callback throws is logged, and the frame goes on.
class Behaviour : public Component {
public:
    using Factory = std::unique_ptr<Behaviour> (*)();

    /// Lists the authored fields: those that content sets and that a copy takes over. `enabled` goes without saying.
    virtual void Fields(FieldVisitor&) {}
    /// The authoring hook. It runs once, on the dormant original, when its whole file has been read: it fills the
    /// references that it can find itself, and throws to refuse the content.
    virtual void OnValidate() {}

    /// When its object is first active, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before its first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `Awake`.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    /// The place for immediate-mode labels.
    virtual void OnGUI() {}
    /// The place for authoring marks; called in editor mode only.
    virtual void OnDrawGizmos() {}

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine up to its first wait, then on after each frame's updates. It is dropped with the behaviour, and
    /// when the object is deactivated.
    void StartCoroutine(Routine routine);

    /// Calls code on this behaviour's behalf: what it throws is logged under the object's name.
    void Guard(const std::function<void()>& call) const;

private:
    friend class SceneGraph;

    Factory factory = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool scheduled = false;
    bool dying = false;
};

}  // namespace Engine
