/*
 * Builds the list of commands for the developer console. Each handler is a plain function that
 * takes the words of a line and a print callback, and LoadCommands binds the two into one callable
 * beside the command's name and usage. DevWindow then finds a command by the first word and runs
 * it. Handlers with an argument read the second word and ignore further ones.
 */
#include "game/screens/console/DevCommands.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Unicode.h"
#include "framework/save/DataManager.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "services/Mediation.h"
#include "services/Publisher.h"
#include "services/Services.h"

namespace BroltGame::DeveloperWindow {
namespace {

using Tokens = DevWindow::Tokens;
using Print = std::function<void(std::string_view)>;

// The view points into `tokens`, so it is good only as long as that list lives. An empty view
// stands for a missing argument.
std::string_view Argument(const Tokens& tokens) { return tokens.size() > 1 ? tokens[1] : std::string_view{}; }

std::optional<int> ParseLevelNo(std::string_view text) {
    // std::from_chars accepts no plus sign, so "+7" has to lose it to give 7. "+-7" keeps its plus
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int levelNo = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, levelNo);
    // Turns away empty text, trailing characters as in "12a", numbers too large for an int, and
    // negative ones.
    if (error != std::errc{} || stop != end || levelNo < 0) return std::nullopt;
    return levelNo;
}

/// Lines are lower-cased, but codes such as "zh-CN" are not.
std::string SpelledAsInTable(std::string_view code) {
    // A typed "zh-CN" arrives as "zh-cn" and takes on the table's spelling. A code that the table
    // lacks is passed on as it came.
    for (const auto& [known, texts] : LocalizationManager::LookUpTable()) {
        if (Unicode::EqualsIgnoringCase(known, code)) return known;
    }
    return std::string(code);
}

void ResetData(const Tokens&, const Print& print) {
    print("reset data");
    DataManager::Reset();
    DataManager::Save();
}

void ShowData(const Tokens&, const Print& print) { print(DataManager::Dump()); }

void ShowMediationDebugger(const Tokens&, const Print& print) {
    Services::GetMediation().ShowMediationDebugger();
    print("Show Mediation Debugger");
}

void ShowCohortMenu(const Tokens&, const Print&) { Services::GetPublisher().ShowCohortDebugMenu(); }

void UnlockCharacters(const Tokens&, const Print& print) {
    CharacterManager::Instance()->UnlockAll();
    print("Characters Unlocked");
}

void OpenLevel(const Tokens& tokens, const Print&) {
    const std::optional<int> levelNo = ParseLevelNo(Argument(tokens));
    // The message goes to the log, not to the console's output.
    if (!levelNo) return Log::Error("The command \"level\" takes a whole number from 0 up");
    CustomSceneManager::LoadLevelScene(*levelNo);
}

void SetLanguage(const Tokens& tokens, const Print& print) {
    if (Argument(tokens).empty()) return Log::Error("The command \"language\" takes a language code");
    const std::string code = SpelledAsInTable(Argument(tokens));
    LocalizationManager::SetLanguageCode(code);
    DataManager::Save();
    print("Language code set to: " + code);
}

}  // namespace

std::vector<DevWindow::Command> LoadCommands(const Print& print) {
    const auto command = [&print](std::string usage, void (*run)(const Tokens&, const Print&)) {
        // "level <levelNo> - ..." yields the name "level". The first word of a usage must be
        // lower-case, because DevWindow lowers a line before it compares names.
        const std::string name = usage.substr(0, usage.find(' '));
        // `print` is copied into the callable, since the commands outlive this call.
        return DevWindow::Command{name, std::move(usage), [run, print](const Tokens& tokens) { run(tokens, print); }};
    };
    return {
        command("reset - resets the user data", ResetData),
        command("data - shows player data", ShowData),
        command("max - shows mediation debugger", ShowMediationDebugger),
        command("ab - shows fenwixs ab group selection popup", ShowCohortMenu),
        command("unlockcharacters - unlocks all characters", UnlockCharacters),
        command("level <levelNo> - opens spesified level", OpenLevel),
        command("language <language_code> - sets language code", SetLanguage),
    };
}

}  // namespace BroltGame::DeveloperWindow
