/*
 * Keeps the creative switches as integers in the preferences and offers a few shortcuts for play
 * mode. Setters write straight to their key whether or not the mode is on, while the switches that
 * depend on the mode are read through Switch, which looks at it first. A choice made with the mode
 * off is therefore kept and takes effect once the mode is turned on.
 */
#include "game/shell/creative/CreativeHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/loop/Application.h"
#include "engine/loop/SceneLoading.h"
#include "game/shell/characters/CharacterManager.h"

namespace TheGame::Creative::CreativeHelper {
namespace {

constexpr std::string_view ModeKey = "CreativeMode";
constexpr std::string_view OrientationKey = "CreativeFlagOrientation";
constexpr std::string_view PhysicsKey = "CreativeFlagPhysicsType";
constexpr std::string_view FreePaintKey = "CreativeFreePaintMode";
constexpr std::string_view AimAssistKey = "CreativeTurnOffAimAssist";

// 0 is false for the flags and Free for both enums. With ForceVertical stored as 2,
// FlagOrientation gives Free while the mode is off and ForceVertical once it is on.
int Switch(std::string_view key) { return CreativeMode() ? Preferences::GetInt(key) : 0; }

void Open(std::string_view scene) {
    if (Application::IsPlaying()) SceneLoading::Load(scene);
}

}  // namespace

bool CreativeMode() { return Preferences::GetInt(ModeKey) != 0; }
void SetCreativeMode(bool on) { Preferences::SetInt(ModeKey, on); }

FlagOrientationType FlagOrientation() { return FlagOrientationType{Switch(OrientationKey)}; }
void SetFlagOrientation(FlagOrientationType orientation) {
    // The number is the enumerator's position, so reordering the enum would change what stored
    // preferences mean.
    Preferences::SetInt(OrientationKey, static_cast<int>(orientation));
}

FlagPhysicsTypes FlagPhysicsType() { return FlagPhysicsTypes{Switch(PhysicsKey)}; }
void SetFlagPhysicsType(FlagPhysicsTypes type) { Preferences::SetInt(PhysicsKey, static_cast<int>(type)); }

bool FreePaintMode() { return Switch(FreePaintKey) != 0; }
void SetFreePaintMode(bool on) { Preferences::SetInt(FreePaintKey, on); }

bool TurnOffAimAssist() { return Switch(AimAssistKey) != 0; }
void SetTurnOffAimAssist(bool off) { Preferences::SetInt(AimAssistKey, off); }

void UnlockAllCharacters() {
    if (!Application::IsPlaying()) return Log::Warning("Unlock all characters only works in play mode ");
    CharacterManager::Instance()->UnlockAll();
}

void OpenLevelSelectionMenu() { Open("CreativeLevelSelectionMenu"); }

void OpenCharacterSelectionMenu() { Open("CharacterShopScene"); }

}  // namespace TheGame::Creative::CreativeHelper
