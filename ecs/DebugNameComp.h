#pragma once

#include <string>

namespace Brolt::BroltEcsSceneIntegration {

/// What `Entity::SetName` stores, to be read in a debugger.
struct DebugNameComp {
    std::string name;
};

}  // namespace Brolt::BroltEcsSceneIntegration
