#pragma once

#include <string>

#include "engine/loop/Application.h"

namespace CLI {
class App;
}  // namespace CLI

/// What every program that runs the game needs to start it.
namespace BroltGame::Launch {

inline constexpr const char* BootScene = "Preload";

/// The game's name and types, and the content that lies beside the program or was installed with it.
Engine::ApplicationOptions DefaultOptions();

/// Lets `--data-dir`, `--content` and `--size` change `options`.
void AddOptions(CLI::App& commandLine, Engine::ApplicationOptions& options);

}  // namespace BroltGame::Launch
