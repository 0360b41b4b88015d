/*
 * Looks texts up by language and id in a table that is parsed from a text resource on first use.
 * GetText first makes sure that the table has the current language, then finds the text and fills
 * in its parameters. The language code is not cached here but read from the saved data at each
 * lookup, so a new choice applies to the next text.
 */
#include "game/shell/localization/LocalizationManager.h"

#include <fmt/core.h>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "framework/save/DataManager.h"
#include "game/shell/Namespaces.h"
#include "game/shell/constants/ResourcesPath.h"

namespace BroltGame::Localization::LocalizationManager {
namespace {

constexpr std::string_view LanguageKey = "language_code";
constexpr std::string_view Placeholder = "%s";

// Empty until the first lookup or an explicit Load, and again after Unload.
std::optional<TranslationTable> lookUpTable;

// The result points into the table, so it must not be kept beyond the next Load or Unload. Null
// means that either the language or the id is absent.
const std::string* FindText(std::string_view textId) {
    const TranslationTable& table = LookUpTable();
    const auto language = table.find(LanguageCode());
    if (language == table.end()) return nullptr;
    const auto text = language->second.find(textId);
    return text == language->second.end() ? nullptr : &text->second;
}

void FallBackIfLanguageIsMissing() {
    const std::string code = LanguageCode();
    // English has nothing to fall back to. Without that check, a table lacking English would cause
    // a warning and a save on every GetText.
    if (LookUpTable().contains(code) || code == English) return;
    Log::Warning(fmt::format("Missing Language Code: {} {}", Platform::IsEditor() ? "True" : "False", code));
    SetLanguageCode(English);
    DataManager::Save();
}

}  // namespace

std::string GetText(std::string_view textId, const std::vector<std::string>& parameters,
                    const std::optional<std::string>& defaultValue) {
    FallBackIfLanguageIsMissing();
    const std::string* found = FindText(textId);
    if (!found) return defaultValue.value_or(fmt::format("[W]{}", textId));

    std::string text = *found;
    // "%s of %s" with "3" and "5" becomes "3 of 5". Surplus parameters are ignored, and a
    // placeholder without a parameter stays in the text.
    for (const std::string& parameter : parameters) {
        const std::size_t place = text.find(Placeholder);
        if (place != std::string::npos) text.replace(place, Placeholder.size(), parameter);
    }
    return text;
}

bool HasText(std::string_view textId) { return FindText(textId) != nullptr; }

// The device's language is only a default and is not stored by reading it, so it is asked for
// again until a code is set.
std::string LanguageCode() { return DataManager::GetString(LanguageKey, GetLanguageCode(Platform::SystemLanguage())); }

void SetLanguageCode(std::string_view code) { DataManager::SetString(LanguageKey, code); }

std::string_view GetLanguageCode(Language systemLanguage) {
    switch (systemLanguage) {
        // Chinese without a stated script counts as simplified.
        case Language::Chinese:
        case Language::ChineseSimplified: return ChineseSimplified;
        case Language::ChineseTraditional: return ChineseTraditional;
        case Language::French: return French;
        case Language::German: return German;
        case Language::Japanese: return Japanese;
        case Language::Russian: return Russian;
        case Language::Spanish: return Spanish;
        case Language::Turkish: return Turkish;
        default: return English;
    }
}

const std::string& TranslationText() { return Resources::LoadText(ResourcesPath::Translations); }

const TranslationTable& LookUpTable() {
    if (!lookUpTable) Load();
    return *lookUpTable;
}

void Load() {
    Log::Info("Localization Manager is Loading");
    lookUpTable = ParseTranslationTable(TranslationText());
}

void Unload() { lookUpTable.reset(); }

}  // namespace BroltGame::Localization::LocalizationManager
