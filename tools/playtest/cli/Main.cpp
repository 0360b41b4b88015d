/*
 * Parses the command line into one set of arguments, then runs the chosen command on a fresh
 * playthrough. Parsing only stores which command to run; the game is created afterwards, so bad
 * usage is reported without starting it. Commands print their reports to standard output, while
 * failures go to standard error and set the exit status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/SceneLoading.h"
#include "game/Launch.h"
#include "tools/playtest/Benchmark.h"
#include "tools/playtest/LevelRun.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Navigation.h"
#include "tools/playtest/Report.h"
#include "tools/playtest/ShotSeries.h"
#include "tools/playtest/Tour.h"

namespace Playtest {
namespace {

// The values are the process's exit codes, 0 to 3, so the clean one must stay first.
enum ExitStatus { Clean, ErrorsLogged, BadInput, GotStuck };

// Shared by all subcommands, each filling in only what it needs. The level is the one to play for
// one command and the first of several for another, and a campaign keeps the default winning
// route.
struct Arguments {
    Options options;
    std::string scene;
    int frames = 0;
    int level = 0;
    std::string route = "win";
    // Optional because 0 is a valid seed, so it could not stand for no jitter.
    std::optional<int> jitter;
    int levels = 0;
    int seed = 0;
    std::function<void(Playthrough&, const Arguments&)> command;
};

void Print(const std::string& line) { std::cout << line << std::endl; }

void RunScene(Playthrough& game, const Arguments& arguments) {
    Engine::SceneLoading::Load(arguments.scene);
    game.Step();
    // Read from the game rather than the arguments: if the load failed, the shots carry the name
    // of the scene that is really open.
    const std::string name = Engine::SceneLoading::ActiveScene();
    ShotSeries shots(game, name);
    // Starts at 1 because one step was already taken: 10 frames make 1 + 9 steps.
    for (int frame = 1; frame < arguments.frames; ++frame) {
        game.Step();
        shots.Update();
    }
    game.Shoot(name);
    Print(Report(game.TakeMeasurements()));
}

// Call this with the level already open, as the winning route is looked up by the active scene.
// The words "idle" and "win" are matched before paths, so a file of that name needs a form such as
// "./win". Jitter applies to winning and file routes alike, but not to idling.
Route ChosenRoute(const Arguments& arguments) {
    if (arguments.route == "idle") return {};
    const Route route = arguments.route == "win" ? Route::Winning(Engine::SceneLoading::ActiveScene())
                                                 : Route::FromFile(arguments.route);
    return arguments.jitter ? route.Jittered(*arguments.jitter) : route;
}

void PlayAndReport(Playthrough& game, const Arguments& arguments) {
    const LevelOutcome outcome = PlayLevel(game, ChosenRoute(arguments));
    Print(Report(outcome, game.TakeMeasurements()));
}

void RunLevel(Playthrough& game, const Arguments& arguments) {
    BootIntoLevel(game, arguments.level);
    PlayAndReport(game, arguments);
}

void RunCampaign(Playthrough& game, const Arguments& arguments) {
    Boot(game);
    for (int played = 0; played < arguments.levels; ++played) {
        PlayAndReport(game, arguments);
        // Follows the last level too, so a campaign of 2 also goes through the second level's end
        // screen.
        GoOnToNextLevel(game);
    }
}

void RunBenchmark(Playthrough& game, const Arguments& arguments) {
    VisitScenes(game, arguments.level, arguments.levels, Print);
}

void RunTour(Playthrough& game, const Arguments&) {
    TourScreens(game);
    Print(Report(game.TakeMeasurements()));
}

void RunMonkey(Playthrough& game, const Arguments& arguments) {
    PlayAtRandom(game, arguments.seed, arguments.frames);
    Print(Report(game.TakeMeasurements()));
}

void AddCommonOptions(CLI::App& commandLine, Options& options) {
    BroltGame::Launch::AddOptions(commandLine, options.application);
    commandLine.add_option("--fps", options.application.simulatedFrameRate, "The simulated frame rate; 60 by default")
        ->check(CLI::Range(1.0, 1000.0))
        ->option_text("F");
    commandLine.add_option("--language", options.application.language, "The device's language")->option_text("CODE");
    commandLine.add_flag("--draw", options.drawEveryFrame, "Draw every frame, not only those of shots");
    commandLine.add_flag("--editor", options.application.editor, "Draw debug lines and authoring marks");
    commandLine.add_option("--shots", options.shotsDir, "Save each screen, and every two seconds of a run, as a PNG")
        ->option_text("DIR");
}

void AddCommands(CLI::App& commandLine, Arguments& arguments) {
    const auto add = [&](const char* name, const char* description, auto command) {
        // The command is captured by copy because it is a parameter of this lambda, gone by the
        // time the parser calls back. The arguments are held by reference and must outlive
        // parsing.
        return commandLine.add_subcommand(name, description)->callback([&, command] { arguments.command = command; });
    };
    const auto addFrames = [&](CLI::App* command) {
        command->add_option("--frames", arguments.frames, "How long")->required()->check(CLI::PositiveNumber);
    };

    CLI::App* scene = add("scene", "Open a scene and let it run", RunScene);
    scene->add_option("name", arguments.scene, "The scene")->required();
    addFrames(scene);

    CLI::App* level = add("level", "Play one level", RunLevel);
    level->add_option("number", arguments.level, "From 0")->required()->check(CLI::NonNegativeNumber);
    level->add_option("--route", arguments.route, "The lanes to take")->option_text("win|idle|FILE");
    level->add_option("--jitter", arguments.jitter, "Miss lanes and move late, as a person does")->option_text("SEED");

    CLI::App* campaign = add("campaign", "Boot, then play levels in a row through end screens and map", RunCampaign);
    campaign->add_option("--levels", arguments.levels, "How many")->required()->check(CLI::PositiveNumber);

    CLI::App* benchmark = add("benchmark", "The shop, then a campaign, with a line for each scene", RunBenchmark);
    benchmark->add_option("--from", arguments.level, "The first level; 0 by default")->check(CLI::NonNegativeNumber);
    benchmark->add_option("--levels", arguments.levels, "How many")->required()->check(CLI::PositiveNumber);

    add("tour", "Visit every screen once", RunTour);

    CLI::App* monkey = add("monkey", "Boot, then tap and drag at random, with adverts that fail at random", RunMonkey);
    monkey->add_option("seed", arguments.seed, "The same seed gives the same run")->required();
    addFrames(monkey);
}

ExitStatus Fail(ExitStatus status, const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return status;
}

// A stuck game is caught in the inner block, while the playthrough still exists, since the content
// check there needs a live game. Other exceptions, including those from creating the playthrough,
// reach the outer block and count as bad input.
ExitStatus Run(const Arguments& arguments) {
    try {
        Playthrough game(arguments.options);
        try {
            arguments.command(game, arguments);
        } catch (const Stuck& error) {
            // The game only logs a scene that it cannot load, and stays where it is.
            const bool badContent = Engine::Log::ErrorCount() > 0 && !Engine::Resources::LoadEverything().empty();
            return Fail(badContent ? BadInput : GotStuck, error);
        }
    } catch (const std::exception& error) {
        return Fail(BadInput, error);
    }
    // A command can finish and still yield 1, if the game logged errors on the way.
    return Engine::Log::ErrorCount() == 0 ? Clean : ErrorsLogged;
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    Playtest::Arguments arguments;
    CLI::App commandLine("Plays the real game offscreen, on a simulated clock, through the pointer.", "playtest");
    // Fallthrough lets the common options come after the subcommand, as in "level 3 --draw".
    // Subcommands inherit it when they are created, so it must be set before they are added.
    commandLine.require_subcommand(1)->fallthrough();
    Playtest::AddCommonOptions(commandLine, arguments.options);
    Playtest::AddCommands(commandLine, arguments);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a parse error, but with exit code 0. Any other code
        // becomes 2, in place of the parser's own numbers.
        return commandLine.exit(error) == 0 ? Playtest::Clean : Playtest::BadInput;
    }
    return Playtest::Run(arguments);
}
