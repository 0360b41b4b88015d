#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

/// A seeded generator whose sequence is the same with every compiler.
///
/// Draw into named locals: the order in which a call's arguments are evaluated is not fixed.
class Random {
public:
    explicit Random(int seed = 0) { SetSeed(seed); }

    /// The generator of the game's rules. Decoration brings its own, so as not to shift this sequence.
    static Random& Shared();

    void SetSeed(int seed);

    /// From 0 to 1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to but without `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t state = 0;
};

}  // namespace Engine
