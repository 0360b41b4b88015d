#pragma once

#include <functional>

namespace Services {

/// Calls `action` in the next frame, even if the scene changes first.
void CallNextFrame(std::function<void()> action);

}  // namespace Services
