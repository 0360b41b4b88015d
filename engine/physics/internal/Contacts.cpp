/*
 * Finds the pairs that touch through a trigger and turns the touches of each step into enter and
 * exit callbacks. FindTriggerTouches reads `lasting`, the contacts of the last report, and Report
 * replaces it, so the search has to come first in a step. A pair is keyed by its two serials,
 * smaller first, so it is the same contact whichever side is named first.
 */
#include "engine/physics/internal/Contacts.h"

#include <utility>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PlacedCollider.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

bool IsLive(Ref<Collider> collider) { return collider && collider->IsActiveAndEnabled(); }

/// Whether the pair is one for the search from `mover`, which has a body. Of two bodies, the older searches.
bool IsTriggerPair(const PlacedCollider& mover, const PlacedCollider& other, const LayerMatrix& layers) {
    // A collider has the same body as itself, so the first test also keeps it from pairing with
    // itself.
    if (other.body == mover.body || (other.body && other.serial < mover.serial)) return false;
    return (mover.collider->isTrigger || other.collider->isTrigger) &&
           layers.Meet(mover.collider->GetSceneObject().layer, other.collider->GetSceneObject().layer);
}

}  // namespace

std::vector<Touch> Contacts::FindTriggerTouches(std::span<PlacedCollider* const> colliders,
                                                const LayerMatrix& layers) const {
    std::vector<Touch> touches;
    for (const PlacedCollider* mover : colliders) {
        if (!mover->body) continue;
        for (const PlacedCollider* other : colliders) {
            if (!IsTriggerPair(*mover, *other, layers)) continue;

            // Subtracting the motions lets the other collider stand still: 3 against 1 in the same
            // direction leaves a sweep of 2.
            const std::optional<float> time = mover->volume.FirstTouch(other->volume, mover->motion - other->motion);
            if (!time) continue;
            // The whole way counts for entering, but only the present place for staying.
            const bool hasLeft = lasting.contains(KeyOf(*mover, *other)) && !mover->volume.FirstTouch(other->volume);
            if (!hasLeft) touches.push_back({mover, other, *time});
        }
    }
    return touches;
}

void Contacts::Report(std::vector<Touch> touches) {
    // Equal times fall back on the serials, which keeps the order repeatable. Solid touches from
    // Dynamics have time 0 and so come ahead of triggers met later in the step.
    std::ranges::stable_sort(touches, {}, [](const Touch& t) { return std::pair(t.time, KeyOf(*t.a, *t.b)); });

    std::map<Key, Contact> ended = std::exchange(lasting, {});
    std::vector<Contact> begun;
    for (const auto& [a, b, time, point, normal] : touches) {
        const bool trigger = a->collider->isTrigger || b->collider->isTrigger;
        const Contact contact{{a->collider, a->body}, {b->collider, b->body}, trigger, point, normal};
        const Key key = KeyOf(*a, *b);
        // Only the first touch of a pair gets into the map, so several contact points make one
        // enter. Erasing 0 entries means that the pair is new; what is left in `ended` has parted.
        if (lasting.emplace(key, contact).second && ended.erase(key) == 0) begun.push_back(contact);
    }

    // From here on callbacks may destroy anything: only handles are used.
    for (const auto& [key, contact] : ended) Deliver(contact, Phase::Exit);
    for (const Contact& contact : begun) Deliver(contact, Phase::Enter);
}

Contacts::Key Contacts::KeyOf(const PlacedCollider& a, const PlacedCollider& b) {
    return std::minmax(a.serial, b.serial);
}

void Contacts::Deliver(const Contact& contact, Phase phase) {
    // Nothing is sent, not even an exit, once either collider is destroyed or switched off.
    if (!IsLive(contact.a.collider) || !IsLive(contact.b.collider)) return;
    DeliverToFirst(contact, phase);
    // The normal is turned round so that it points away from the other collider for this side too.
    DeliverToFirst({contact.b, contact.a, contact.trigger, contact.point, -contact.normal}, phase);
}

void Contacts::DeliverToFirst(const Contact& contact, Phase phase) {
    const auto& [collider, body] = contact.a;
    // The callbacks of the first side may have destroyed this collider.
    if (!collider) return;

    std::vector<Ref<Behaviour>> listeners = collider->GetSceneObject().GetComponents<Behaviour>();
    // A body on the collider's own object would bring the same listeners in twice.
    if (body && &body->GetSceneObject() != &collider->GetSceneObject()) {
        std::ranges::copy(body->GetSceneObject().GetComponents<Behaviour>(), std::back_inserter(listeners));
    }

    const Collision collision{contact.b.collider, contact.point, contact.normal};
    const auto onTrigger = phase == Phase::Enter ? &Behaviour::OnTriggerEnter : &Behaviour::OnTriggerExit;
    const auto onCollision = phase == Phase::Enter ? &Behaviour::OnCollisionEnter : &Behaviour::OnCollisionExit;
    for (const Ref<Behaviour>& handle : listeners) {
        // Checked anew for each listener, because the one before may have destroyed or disabled
        // it, or destroyed the other collider.
        if (!handle || !handle->IsActiveAndEnabled() || !collision.collider) continue;
        Behaviour& listener = *handle;
        listener.Guard(
            [&] { contact.trigger ? (listener.*onTrigger)(*collision.collider) : (listener.*onCollision)(collision); });
    }
}

}  // namespace Engine
