#pragma once

#include <vector>

#include "ecs/Filter.h"
#include "scene/Namespaces.h"

namespace Brolt::BroltEcsSceneIntegration::ContactEvents {

template <class Event>
void RemoveAll(Filter<Event>& events) {
    for (int i : events) events.GetEntity(i).template RemoveComponent<Event>();
}

/// Empties a listener's `reports` into the `list` of an event on the entity; without reports there is no event.
template <class Event, class List, class Report>
void Publish(Entity entity, List list, std::vector<Report>& reports) {
    if (reports.empty()) return;

    std::vector<Report>& published = entity.AddComponent<Event>().*list;
    published.insert(published.end(), reports.begin(), reports.end());
    reports.clear();
}

}  // namespace Brolt::BroltEcsSceneIntegration::ContactEvents
