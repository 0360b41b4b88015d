#pragma once

#include <string_view>

namespace Brolt::Ecs::Tests {

/// A check of the core that runs inside the game, and so on whatever device the game runs on.
class Test {
public:
    virtual ~Test() = default;

    /// False if any of its assertions was.
    virtual bool Run() = 0;

protected:
    Test() = default;

    /// Logs a false condition as an error, and goes on.
    void Assert(bool condition, std::string_view message);
    bool Passed() const { return passed; }

private:
    bool passed = true;
};

}  // namespace Brolt::Ecs::Tests
