/*
 * Takes at most one shot per call, so overdue shots follow on later calls, each named for its due
 * second.
 */
#include "tools/playtest/ShotSeries.h"

#include <fmt/core.h>

#include "engine/core/Time.h"

namespace Playtest {

ShotSeries::ShotSeries(Playthrough& game, std::string prefix)
    : game(game), prefix(std::move(prefix)), start(Engine::Time::Elapsed()) {}

void ShotSeries::Update() {
    if (Engine::Time::Elapsed() < start + nextSecond) return;
    game.Shoot(fmt::format("{}-{:03}s", prefix, nextSecond));
    nextSecond += Interval;
}

}  // namespace Playtest
