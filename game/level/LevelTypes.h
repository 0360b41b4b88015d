#pragma once

#include "engine/content/ContentTypes.h"

namespace BroltGame {

/// Lets content name the wrappers and behaviours of a level.
void RegisterLevelTypes(Engine::ContentTypes& types);

}  // namespace BroltGame
