#pragma once

#include <string>

namespace Engine {

/// The name of the same bone on the other side of the body: "Arm_R" for "Arm_L". Any other name is its own twin.
std::string TwinName(std::string name);

}  // namespace Engine
