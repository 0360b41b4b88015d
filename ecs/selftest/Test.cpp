/*
 * Remembers failure for good: a later true condition does not restore passed.
 */
#include "ecs/selftest/Test.h"

#include "engine/core/Log.h"

namespace Brolt::Ecs::Tests {

void Test::Assert(bool condition, std::string_view message) {
    if (condition) return;
    passed = false;
    Engine::Log::Error(message);
}

}  // namespace Brolt::Ecs::Tests
