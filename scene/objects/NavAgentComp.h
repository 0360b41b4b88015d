/*
 * Lets an entity carry a reference to a navigation mesh agent, which is exposed as a field through
 * the wrapper's generic base class.
 */
#pragma once

#include "engine/physics/NavMeshAgent.h"
#include "scene/binding/SerializedComponent.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

struct NavAgentComp {
    Ref<NavMeshAgent> agent;

    void Fields(FieldVisitor& field) { field("agent", agent); }
};

}  // namespace Components

namespace SerializedComponents {

class NavAgentSerialized final : public SerializedValue<NavAgentComp> {};

}  // namespace SerializedComponents

}  // namespace Brolt::BroltEcsSceneIntegration
