#pragma once

#include <vector>

namespace Playtest {

/// What a stretch of frames cost.
struct Measurements {
    int frames = 0;
    std::vector<double> logicMs;  ///< One for each frame that is not behind a loading screen.
    std::vector<double> frameMs;  ///< The same with the drawing; empty unless every frame was drawn.
    double loadingMs = 0;         ///< All the other frames together.
    int errors = 0;
};

/// The smallest sample that is not exceeded by `fraction` of them; 0 when there are none.
double Percentile(std::vector<double> samples, double fraction);

/// The memory that the process holds now.
int ResidentMegabytes();

}  // namespace Playtest
