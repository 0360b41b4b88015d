#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "engine/math/Quaternion.h"

namespace Testing {

MATCHER_P(IsAt, expected, "is near " + testing::PrintToString(std::vector{expected.x, expected.y, expected.z})) {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Engine::Distance(arg, expected) < 1e-3f;
}

MATCHER_P(IsTurned, expected, "") { return Angle(arg, expected) < 0.2f; }

}  // namespace Testing
