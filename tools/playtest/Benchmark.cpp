#include "tools/playtest/Benchmark.h"

#include "engine/loop/SceneLoading.h"
#include "game/shell/player/PlayerData.h"
#include "tools/playtest/LevelRun.h"
#include "tools/playtest/Navigation.h"
#include "tools/playtest/Report.h"
#include "tools/playtest/Tour.h"

namespace Playtest {

void VisitScenes(Playthrough& game, int firstLevel, int levels, const std::function<void(const std::string&)>& report) {
    const auto visit = [&](const auto& stayAndLeave) {
        const std::string scene = Engine::SceneLoading::ActiveScene();
        stayAndLeave();
        report(Report(scene, game.TakeMeasurements()));
    };

    BroltGame::PlayerData::SetNumberOfCompletedLevels(firstLevel);
    BootIntoLevel(game, firstLevel);
    OpenShop(game);
    visit([&] {
        BrowseShop(game);
        CloseShop(game);
    });

    for (int played = 0; played < levels; ++played) {
        visit([&] {
            game.Wait(PopupSeconds);
            WinLevel(game);
            LeaveEndScreen(game);
        });
        if (Engine::SceneLoading::ActiveScene() == MapScene) visit([&] { CrossMap(game); });
    }
}

}  // namespace Playtest
