/*
 * Gives typed access to the player's diamonds, completed levels and feedback switches. Nothing is
 * cached here: each getter reads DataManager with a default for a missing value, and each setter
 * writes to it without saving. The add functions read, add with saturation and write back through
 * the setters.
 */
#include "game/shell/player/PlayerData.h"

#include "framework/math/SaturatingAdd.h"
#include "framework/save/DataManager.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::PlayerData {
namespace {

// These keys name the values in the saved data. Changing one makes existing players fall back to
// the default for it.
constexpr std::string_view DiamondsKey = "Diamonds";
constexpr std::string_view CompletedLevelsKey = "NumberOfCompletedLevels";
constexpr std::string_view VibrationKey = "vibration_on";
constexpr std::string_view SoundKey = "sound_on";
constexpr std::string_view MusicKey = "music_on";

}  // namespace

int NumberOfDiamonds() { return DataManager::GetInt(DiamondsKey, 0); }
void SetNumberOfDiamonds(int number) { DataManager::SetInt(DiamondsKey, number); }
// A total near the largest int stops there instead of wrapping round to a negative one.
void AddDiamonds(int number) { SetNumberOfDiamonds(SaturatingAdd(NumberOfDiamonds(), number)); }

int NumberOfCompletedLevels() { return DataManager::GetInt(CompletedLevelsKey, 0); }
void SetNumberOfCompletedLevels(int number) { DataManager::SetInt(CompletedLevelsKey, number); }
void AddCompletedLevel() { SetNumberOfCompletedLevels(SaturatingAdd(NumberOfCompletedLevels(), 1)); }

// Vibration, sound and music all count as on until the player has chosen otherwise.
bool VibrationOn() { return DataManager::GetBool(VibrationKey, true); }
void SetVibrationOn(bool on) { DataManager::SetBool(VibrationKey, on); }

bool SoundOn() { return DataManager::GetBool(SoundKey, true); }
void SetSoundOn(bool on) { DataManager::SetBool(SoundKey, on); }

bool MusicOn() { return DataManager::GetBool(MusicKey, true); }
void SetMusicOn(bool on) { DataManager::SetBool(MusicKey, on); }

}  // namespace BroltGame::PlayerData
