#pragma once

#include "engine/content/ContentTypes.h"
#include "engine/content/internal/ObjectPlan.h"

namespace Engine::Content {

class Library;

/// Makes the plan's tree of dormant objects, with their behaviours still at their defaults.
void MakeObjects(ObjectPlan& root, const ContentTypes& types);

/// Reads the behaviours' fields, places the objects along their tracks and runs the authoring hooks.
void FillObjects(ObjectPlan& root, Library& library);

}  // namespace Engine::Content
