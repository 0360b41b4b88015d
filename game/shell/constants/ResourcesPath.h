#pragma once

/// The names of what code loads from the content folder.
namespace ResourcesPath {

inline constexpr const char* ABTestManager = "ABTestManager";
inline constexpr const char* CharacterManager = "CharacterManager";
inline constexpr const char* DevWindow = "DevWindow";
inline constexpr const char* LoadingPopup = "LoadingPopup";
inline constexpr const char* SoundManager = "SoundManager";
inline constexpr const char* Translations = "Translations";
inline constexpr const char* BinaryGateLevelList = "BinaryGateLevelList";
inline constexpr const char* DefLevelList = "DefLevelList";

}  // namespace ResourcesPath
