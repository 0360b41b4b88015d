/*
 * Swaps only the final letter, so applying it twice gives the name back.
 */
#include "engine/animation/TwinName.h"

namespace Engine {

std::string TwinName(std::string name) {
    if (name.ends_with("_L")) {
        name.back() = 'R';
    } else if (name.ends_with("_R")) {
        name.back() = 'L';
    }
    return name;
}

}  // namespace Engine
