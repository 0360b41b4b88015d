#pragma once

#include <vector>

namespace Playtest {

/// What a stretch of frames cost.
struct Measurements {
    std::vector<double> logicMs;  ///< One for each frame.
    std::vector<double> frameMs;  ///< With the drawing; empty unless every frame was drawn.
    int errors = 0;
};

/// The smallest sample that is not exceeded by `fraction` of them; 0 when there are none.
double Percentile(std::vector<double> samples, double fraction);

/// The memory that the process holds now.
int ResidentMegabytes();

}  // namespace Playtest
