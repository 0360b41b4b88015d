#pragma once

#include "game/screens/console/DevWindow.h"

namespace BroltGame::DeveloperWindow {

/// The console's commands, in the order of its help. One with a bad argument logs an error and changes nothing.
std::vector<DevWindow::Command> LoadCommands(const std::function<void(std::string_view)>& print);

}  // namespace BroltGame::DeveloperWindow
