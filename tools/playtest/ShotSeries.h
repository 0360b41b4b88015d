#pragma once

#include <string>

#include "tools/playtest/Playthrough.h"

namespace Playtest {

/// A shot for every two seconds of the game's time, named `<prefix>-002s` and so on.
class ShotSeries {
public:
    ShotSeries(Playthrough& game, std::string prefix);

    /// Shoots if one is due.
    void Update();

private:
    static constexpr int Interval = 2;

    Playthrough& game;
    std::string prefix;
    double start;
    int nextSecond = Interval;
};

}  // namespace Playtest
