/*
 * Runs the self-tests one after another and logs how each ended. Every test is a temporary that
 * lives for one RunTest call, so no failure carries over to the next.
 */
#include "ecs/selftest/TestController.h"

#include <chrono>

#include "ecs/selftest/BitMaskTest.h"
#include "ecs/selftest/EntityOperationsTest.h"
#include "ecs/selftest/FilterEventsTest.h"
#include "ecs/selftest/FilterValueTest.h"
#include "engine/content/ContentTypes.h"
#include "engine/core/Log.h"

using namespace Brolt::Ecs::Tests;

void TestController::RunTests() {
    RunTest("EntityOperationsTest", EntityOperationsTest());
    RunTest("FilterValueTest", FilterValueTest());
    RunTest("FilterEventsTest", FilterEventsTest());
    RunTest("BitMaskTest", BitMaskTest());
}

void TestController::RunTest(const std::string& name, Test&& test) {
    using namespace std::chrono;

    // A steady clock is not affected by changes to the system time.
    const auto start = steady_clock::now();
    const bool passed = test.Run();
    // Taken before logging, so the log call is not measured. The cast truncates: 1.9 ms is shown
    // as 1 ms.
    const std::string elapsed =
        std::to_string(duration_cast<milliseconds>(steady_clock::now() - start).count()) + " ms";

    if (passed) {
        Engine::Log::Info(name + " completed in " + elapsed);
    } else {
        Engine::Log::Error(name + " failed in " + elapsed);
    }
}

void RegisterSelfTestTypes(Engine::ContentTypes& types) { types.AddBehaviour<TestController>("TestController"); }
