/*
 * Answers questions about the platform, the system language and the program's folder. The editor
 * flag and the language are stored values: they read as false and `Other` until their setters run.
 * A locale is put in lower case and cut at its first separator, so "en_US.UTF-8" is looked up as
 * "en"; Chinese is also told apart by what follows.
 */
#include "engine/core/Platform.h"

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/core/Unicode.h"

namespace Engine::Platform {
namespace {

bool isEditor = false;
Language systemLanguage = Language::Other;

template <class T>
using SdlPointer = std::unique_ptr<T, decltype(&SDL_free)>;

std::string PreferredLocale() {
    const SdlPointer<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return {};
    // Without a country this gives "zh-", whose empty variant reads as plain `Chinese`.
    return std::string(first->language) + '-' + (first->country ? first->country : "");
}

/// `variant` is what follows the language in a locale: a script, a region or both.
Language ChineseOf(std::string_view variant) {
    // Comparing just the start lets "tw.utf-8" and "hant-hk" match too.
    for (const char* traditional : {"hant", "tw", "hk", "mo"}) {
        if (variant.starts_with(traditional)) return Language::ChineseTraditional;
    }
    return variant.empty() ? Language::Chinese : Language::ChineseSimplified;
}

Language LanguageOf(const std::string& locale) {
    static const std::map<std::string, Language> Codes{
        {"de", Language::German},   {"en", Language::English}, {"es", Language::Spanish}, {"fr", Language::French},
        {"ja", Language::Japanese}, {"ru", Language::Russian}, {"tr", Language::Turkish},
    };
    const std::size_t separator = locale.find_first_of("-_.");
    const std::string code = locale.substr(0, separator);
    if (code == "zh") return ChineseOf(separator == std::string::npos ? "" : locale.substr(separator + 1));

    const auto found = Codes.find(code);
    return found == Codes.end() ? Language::Other : found->second;
}

}  // namespace

bool IsAndroid() { return std::string_view(SDL_GetPlatform()) == "Android"; }

bool IsMobile() { return IsAndroid() || std::string_view(SDL_GetPlatform()) == "iOS"; }

bool IsEditor() { return isEditor; }

void SetIsEditor(bool editor) { isEditor = editor; }

Language SystemLanguage() { return systemLanguage; }

void SetSystemLanguage(std::string_view locale) {
    // The codes are compared in lower case, so this conversion must come first. An empty `locale`
    // asks the system.
    systemLanguage = LanguageOf(Unicode::ToLower(locale.empty() ? PreferredLocale() : locale));
}

std::string ProgramFolder() {
    const SdlPointer<char> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : "./";
}

}  // namespace Engine::Platform
