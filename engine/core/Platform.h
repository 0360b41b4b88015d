#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `Chinese` is reported when the system names neither a script nor a region.
enum class Language {
    Other,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Japanese,
    Russian,
    Spanish,
    Turkish,
};

/// What the program runs on.
namespace Platform {

bool IsAndroid();
bool IsMobile();

/// In editor mode debug lines and authoring marks are drawn.
bool IsEditor();
void SetIsEditor(bool editor);

Language SystemLanguage();

/// Takes a locale such as "fr", "zh-TW" or "de_DE.UTF-8". An empty one asks the system.
void SetSystemLanguage(std::string_view locale);

/// The folder of the running program, with a closing separator.
std::string ProgramFolder();

}  // namespace Platform
}  // namespace Engine
