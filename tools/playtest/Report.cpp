/*
 * Turns measurements, alone or with a scene or level outcome, into one line of JSON. Each Report
 * overload supplies its leading fields, and Finish appends the shared ones; the ordered JSON type
 * keeps them in that order.
 */
#include "tools/playtest/Report.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

// 1.23456 becomes 1.235.
double ToThousandths(double number) { return std::round(number * 1000) / 1000; }

Json Spread(const std::vector<double>& samples) {
    return {{"p50", ToThousandths(Percentile(samples, 0.5))}, {"p99", ToThousandths(Percentile(samples, 0.99))}};
}

std::string Finish(Json line, const Measurements& measurements) {
    line["frames"] = measurements.frames;
    line["errors"] = measurements.errors;
    line["rss_mb"] = ResidentMegabytes();
    line["loading_ms"] = std::lround(measurements.loadingMs);
    line["logic_ms"] = Spread(measurements.logicMs);
    // Without drawn frames the key is left out altogether, so that zeros cannot pass for measured
    // times.
    if (!measurements.frameMs.empty()) {
        line["frame_ms"] = Spread(measurements.frameMs);
        // A fraction of 1 gives the last rank, hence the largest sample.
        line["frame_ms"]["max"] = ToThousandths(Percentile(measurements.frameMs, 1));
    }
    return line.dump();
}

}  // namespace

// The empty value is null at first and becomes an object when Finish assigns the first key.
std::string Report(const Measurements& measurements) { return Finish({}, measurements); }

std::string Report(const std::string& scene, const Measurements& measurements) {
    return Finish({{"scene", scene}}, measurements);
}

std::string Report(const LevelOutcome& outcome, const Measurements& measurements) {
    const Json line{
        {"level", outcome.level},
        {"flag", outcome.flag},
        {"horizontal", outcome.horizontal},
        {"ending", outcome.flyEnding ? "fly" : "jump"},
        {"result", outcome.completed ? "completed" : "failed"},
        {"score", outcome.score},
        {"length", ToThousandths(outcome.length)},
        {"units", outcome.units},
        {"diamonds", outcome.diamonds},
        {"seconds", ToThousandths(outcome.seconds)},
    };
    return Finish(line, measurements);
}

}  // namespace Playtest
