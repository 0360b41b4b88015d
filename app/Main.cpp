/*
 * Turns the command line into options and a scene name, then creates the application, loads that
 * scene and runs it, reporting a std::exception from those later steps on stderr.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/loop/SceneLoading.h"
#include "game/Launch.h"

int main(int argc, char** argv) {
    constexpr int CannotRun = 1;
    constexpr int BadOptions = 2;

    Engine::ApplicationOptions options = BroltGame::Launch::DefaultOptions();
    std::string scene = BroltGame::Launch::BootScene;

    CLI::App commandLine("Run with the flag and paint it as you go. Drag left and right to steer.", "pennant");
    BroltGame::Launch::AddOptions(commandLine, options);
    commandLine.add_option("--scene", scene, "Open this scene in place of the boot scene")->option_text("NAME");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for `--help` too; `exit` prints the text and returns 0 for it, while its
        // various error codes all become 2.
        return commandLine.exit(error) == 0 ? 0 : BadOptions;
    }

    try {
        Engine::Application application(options);
        Engine::SceneLoading::Load(scene);
        application.Run();
    } catch (const std::exception& error) {
        std::cerr << "pennant: " << error.what() << '\n';
        return CannotRun;
    }
}
