/*
 * Builds the options that start the game and lets the command line override some of them.
 * DefaultOptions comes first, as AddOptions only binds switches to fields of an existing object.
 */
#include "game/Launch.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "game/GameTypes.h"
#include "game/shell/Shell.h"

namespace BroltGame::Launch {
namespace {

std::string FindContent() {
    const std::string program = Engine::Platform::ProgramFolder();
    const std::string installed = program + "../share/pennant/content";
    const std::string beside = program + "content";
    // The folder beside the program wins when both exist, and is also the answer when neither
    // does, so the result may name a missing folder.
    return Engine::Files::Exists(beside) || !Engine::Files::Exists(installed) ? beside : installed;
}

void ReadSize(const std::string& text, Engine::ApplicationOptions& options) {
    const auto isSide = [](int pixels) { return pixels >= 64 && pixels <= 8192; };
    std::istringstream size(text);
    // Reaching the end while reading the height proves that nothing follows it: 540x960 passes,
    // 540x960px does not.
    const bool read = size >> options.width && size.get() == 'x' && size >> options.height && size.eof();
    if (!read || !isSide(options.width) || !isSide(options.height)) {
        throw CLI::ValidationError("--size", "expected WxH, such as 540x960, with sides from 64 to 8192");
    }
}

}  // namespace

Engine::ApplicationOptions DefaultOptions() {
    return {.name = "Pennant",
            .contentDir = FindContent(),
            .registerTypes = RegisterGameTypes,
            .onStart = Game::StartShell};
}

// The parser keeps references to `options` and writes through them while parsing, so `options`
// must outlive the parse.
void AddOptions(CLI::App& commandLine, Engine::ApplicationOptions& options) {
    commandLine.add_option("--data-dir", options.dataDir, "Where the save file and the preferences are kept")
        ->option_text("DIR");
    commandLine.add_option("--content", options.contentDir, "The content folder")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); }, "In pixels; 540x960 by default")
        ->option_text("WxH");
}

}  // namespace BroltGame::Launch
