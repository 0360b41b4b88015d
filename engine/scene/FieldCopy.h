#pragma once

#include <utility>
#include <vector>

namespace Engine {

class Object;

/// Gives each behaviour among the copies the authored fields of its original. A reference to one of the originals
/// becomes a reference to its copy.
void CopyFields(const std::vector<std::pair<Object*, Object*>>& originalsAndCopies);

}  // namespace Engine
