#pragma once

#include <string>

#include "ecs/selftest/Test.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class ContentTypes;
}

/// Runs the core's self-tests when its object is first active.
class TestController final : public Engine::Behaviour {
public:
    void Awake() override { RunTests(); }

    static void RunTests();
    /// Logs one line with the outcome and the duration.
    static void RunTest(const std::string& name, Brolt::Ecs::Tests::Test&& test);
};

void RegisterSelfTestTypes(Engine::ContentTypes& types);
