/*
 * Works out percentiles of frame times and reads the process's memory use from Linux's /proc.
 */
#include "tools/playtest/Measurements.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Playtest {

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    // Nearest rank: a fraction of 0.5 over 5 samples gives rank 3, the third smallest. The clamp
    // below lets a fraction of 0 pick the first.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    std::ranges::sort(samples);
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

int ResidentMegabytes() {
    constexpr long Megabyte = 1024 * 1024;
    long mappedPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) / Megabyte);
}

}  // namespace Playtest
