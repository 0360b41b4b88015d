#pragma once

/// The switches of the creative mode. They live in the preference file, not in the save store, and all read as off
/// while the mode itself is.
namespace TheGame::Creative::CreativeHelper {

enum class FlagOrientationType { Free, ForceHorizontal, ForceVertical };
enum class FlagPhysicsTypes { Free, Static, SemiStatic };

bool CreativeMode();
void SetCreativeMode(bool on);

FlagOrientationType FlagOrientation();
void SetFlagOrientation(FlagOrientationType orientation);

FlagPhysicsTypes FlagPhysicsType();
void SetFlagPhysicsType(FlagPhysicsTypes type);

bool FreePaintMode();
void SetFreePaintMode(bool on);

bool TurnOffAimAssist();
void SetTurnOffAimAssist(bool off);

void UnlockAllCharacters();

// These switch scenes without the loading popup and without saving.
void OpenLevelSelectionMenu();
void OpenCharacterSelectionMenu();

}  // namespace TheGame::Creative::CreativeHelper
