#include "tests/support/LoggedLines.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace Testing {
namespace {

using Engine::Log::Level;

std::map<Level, std::vector<std::string>> lines;

class LogWatcher final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        lines.clear();
        Engine::Log::SetSink([](Level level, std::string_view line) { lines[level].emplace_back(line); });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        constexpr std::size_t MostShown = 10;  // a fault in an update is logged again in every frame
        const std::vector<std::string> errors = TakeErrors();
        for (std::size_t i = 0; i < errors.size() && i < MostShown; ++i) ADD_FAILURE() << "Logged: " << errors[i];
        Engine::Log::SetSink({});
    }
};

}  // namespace

std::vector<std::string> TakeInfos() { return std::exchange(lines[Level::Info], {}); }

std::vector<std::string> TakeWarnings() { return std::exchange(lines[Level::Warning], {}); }

std::vector<std::string> TakeErrors() { return std::exchange(lines[Level::Error], {}); }

void WatchTheLog() { testing::UnitTest::GetInstance()->listeners().Append(new LogWatcher); }

}  // namespace Testing
