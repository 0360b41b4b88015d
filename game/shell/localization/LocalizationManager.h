#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Platform.h"
#include "game/shell/localization/TranslationTable.h"

/// Texts by id, in the player's language.
namespace BroltGame::Localization::LocalizationManager {

inline constexpr std::string_view English = "en";
inline constexpr std::string_view French = "fr";
inline constexpr std::string_view Japanese = "ja";
inline constexpr std::string_view ChineseSimplified = "zh-CN";
inline constexpr std::string_view ChineseTraditional = "zh-TW";
inline constexpr std::string_view German = "de";
inline constexpr std::string_view Spanish = "es";
inline constexpr std::string_view Russian = "ru";
inline constexpr std::string_view Turkish = "tr";

/// Each parameter replaces the first "%s" that is left. A missing text gives the default, or else "[W]" and the id.
/// A language that the table lacks is given up for English, for good.
std::string GetText(std::string_view textId, const std::vector<std::string>& parameters = {},
                    const std::optional<std::string>& defaultValue = std::nullopt);

/// In the current language, without falling back.
bool HasText(std::string_view textId);

/// The saved choice; at first that of the device.
std::string LanguageCode();
void SetLanguageCode(std::string_view code);
std::string_view GetLanguageCode(Engine::Language systemLanguage);

const std::string& TranslationText();

/// Loads it first if need be.
const TranslationTable& LookUpTable();
void Load();
void Unload();

}  // namespace BroltGame::Localization::LocalizationManager
