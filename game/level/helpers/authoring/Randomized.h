#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/math/Random.h"
#include "game/shell/Namespaces.h"

namespace BroltGame {

/// An authored value that is either `min`, or drawn anew each time from the line between `min` and `max`.
template <class T>
struct Randomized {
    bool randomize = false;
    T min{};
    T max{};

    T Sample() const { return randomize ? Lerp(min, max, Random::Shared().Value()) : min; }
    void Sync() { max = min; }

    void Fields(FieldVisitor& field) {
        field("randomize", randomize);
        field("min", min);
        field("max", max);
    }
};

using RandomizedFloat = Randomized<float>;
using RandomizedVector3 = Randomized<Vector3>;

}  // namespace BroltGame
