#pragma once

#include <functional>
#include <string>

#include "tools/playtest/Buttons.h"

/// Ways from screen to screen. Each ends with the loading popup gone, and throws `Stuck` if it does not get there.
namespace Playtest {

inline constexpr const char* MapScene = "MapScene";

/// Long enough for a popup to have slid in.
inline constexpr float PopupSeconds = 1;

/// Boots into the level that the save has reached.
void Boot(Playthrough& game);

/// Boots into a level, first unlocking it if the save has not reached it.
void BootIntoLevel(Playthrough& game, int level);

/// Taps a button that leads to another scene, or to the same one again, sitting through an advert if there is one.
void LeaveBy(Playthrough& game, const ButtonChoice& choice);

/// From the start screen, and back to it.
void OpenShop(Playthrough& game);
void CloseShop(Playthrough& game);

/// Waits for the continue button of the level-complete screen, and declines the character offer if it opens meanwhile.
void AwaitContinueButton(Playthrough& game);

/// A failed level is skipped for an advert.
void LeaveEndScreen(Playthrough& game);
/// Watches the journey, and goes on to the next level.
void CrossMap(Playthrough& game);
/// From an end screen through the map to the next level's start screen.
void GoOnToNextLevel(Playthrough& game);

ButtonChoice ContinueButton();
ButtonChoice RestartButton();
ButtonChoice SkipButton();
ButtonChoice OfferCloseButton();

}  // namespace Playtest
