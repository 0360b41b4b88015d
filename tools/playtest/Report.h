#pragma once

#include <string>
#include <vector>

#include "tools/playtest/Measurements.h"

namespace Playtest {

struct LevelOutcome {
    int level = 0;
    std::string flag;
    bool horizontal = false;
    bool flyEnding = false;
    bool completed = false;
    int score = 0;
    float length = 0;        ///< Of the flag, as the goal was reached.
    std::vector<int> units;  ///< The percentages of the last comparison.
    int diamonds = 0;
    double seconds = 0;  ///< From the first touch to the jump, or to the end of the flight.
};

// One line of JSON each.
std::string Report(const Measurements& measurements);
std::string Report(const std::string& scene, const Measurements& measurements);
std::string Report(const LevelOutcome& outcome, const Measurements& measurements);

}  // namespace Playtest
