/*
 * Names a callback type that takes the given arguments and returns nothing.
 */
#pragma once

#include <functional>

namespace BroltLib::Utils::BroltActions {

template <class... Arguments>
using BroltAction = std::function<void(Arguments...)>;

}  // namespace BroltLib::Utils::BroltActions
