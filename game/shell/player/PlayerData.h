#pragma once

/// The player's saved values. A change reaches the file with the next `DataManager::Save`.
namespace BroltGame::PlayerData {

int NumberOfDiamonds();
void SetNumberOfDiamonds(int number);
/// A negative number takes some away. The total cannot overflow.
void AddDiamonds(int number);

int NumberOfCompletedLevels();
void SetNumberOfCompletedLevels(int number);
/// Counts one more. The total cannot overflow.
void AddCompletedLevel();

bool VibrationOn();
void SetVibrationOn(bool on);

bool SoundOn();
void SetSoundOn(bool on);

bool MusicOn();
void SetMusicOn(bool on);

}  // namespace BroltGame::PlayerData
