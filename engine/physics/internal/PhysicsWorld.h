#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/internal/Contacts.h"
#include "engine/physics/internal/JointLink.h"
#include "engine/physics/internal/PlacedCollider.h"

namespace Engine {

class Dynamics;
class SceneObject;

/// All enabled colliders, bodies and joints. While no body is dynamic, a step is only a search for triggers.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    void Add(Rigidbody& body);
    void Add(const Joint& joint);
    void Remove(const Collider& collider);
    void Remove(const Rigidbody& body);
    void Remove(const Joint& joint);

    /// Brought up to date with their transforms. The list lasts until the next call.
    const std::vector<PlacedCollider*>& OnLayers(LayerMask mask);

    void Step();

    bool simulating = true;
    Vector3 gravity;
    LayerMatrix layers;

private:
    /// The object stands beside its collider so that a query passes over other layers quickly.
    struct Entry {
        const SceneObject* object;
        std::unique_ptr<PlacedCollider> placed;
    };

    PhysicsWorld();
    ~PhysicsWorld();

    void Refresh(PlacedCollider& placed);
    void OnBodiesChanged();
    Rigidbody* FindBody(const Transform& transform) const;
    void MoveBodies(std::vector<Touch>& touches);

    std::vector<Entry> colliders;
    std::vector<Rigidbody*> bodies;
    std::list<JointLink> links;
    std::uint64_t nextSerial = 0;
    std::vector<PlacedCollider*> found;

    Contacts contacts;
    std::unique_ptr<Dynamics> dynamics;
    std::vector<double> dynamicsSignature;
};

}  // namespace Engine
