/*
 * Parses comma-separated translations into one map of texts per language. The header decides which
 * map each column feeds, and each later line then spreads its cells over those maps under its id.
 * Faulty lines and repeated language columns are logged and left out, while the rest is still
 * read.
 */
#include "game/shell/localization/TranslationTable.h"

#include <fmt/core.h>
#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Unicode.h"
#include "game/shell/Namespaces.h"
#include "game/shell/localization/TextUtils.h"

namespace BroltGame::Localization {
namespace {

void Complain(std::size_t lineIdx, std::string_view fault) {
    // Indices count from zero, but the message counts from one, as text editors do.
    Log::Error(fmt::format("Translations, line {}: {}", lineIdx + 1, fault));
}

/// Where each cell of a line belongs; null for the ids and for a column that is skipped.
std::vector<Texts*> AddLanguages(TranslationTable& table, std::string_view header) {
    const std::vector<std::string> cells = TextUtils::Split(header, ',');
    std::vector<Texts*> columns(cells.size());
    // Column 0 holds the ids and stays null. The other pointers remain good while more languages
    // are added, because a std::map does not move its entries.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const auto [language, isNew] = table.try_emplace(Unicode::Trim(cells[i]));
        if (isNew) {
            columns[i] = &language->second;
        } else {
            Complain(0, fmt::format("the code \"{}\" stands twice", language->first));
        }
    }
    return columns;
}

std::string TextOf(std::string_view cell) {
    std::string text = Unicode::Trim(cell);
    // "Yes* you-win" becomes "Yes, you" and "win" on two lines. Every hyphen is turned into a
    // break, even one inside a word.
    std::replace(text.begin(), text.end(), '-', '\n');
    std::replace(text.begin(), text.end(), '*', ',');
    return text;
}

}  // namespace

TranslationTable ParseTranslationTable(std::string_view csv) {
    TranslationTable table;
    const std::vector<std::string> lines = TextUtils::Split(csv, '\n');
    const std::vector<Texts*> columns = AddLanguages(table, lines.front());

    std::set<std::string> ids;
    for (std::size_t lineIdx = 1; lineIdx < lines.size(); ++lineIdx) {
        const std::vector<std::string> cells = TextUtils::Split(lines[lineIdx], ',');
        // This also passes over blank lines, such as the one after a final line break.
        if (cells.size() == 1) continue;  // no text in it

        const std::string id = Unicode::Trim(cells.front());
        // A longer line would index past the columns. A shorter one is accepted, and the languages
        // it does not reach just lack that id.
        if (cells.size() > columns.size()) {
            Complain(lineIdx, "it has more cells than the header");
        } else if (!ids.insert(id).second) {
            Complain(lineIdx, fmt::format("the id \"{}\" stands twice", id));
        } else {
            // The first line with an id wins. A line refused for its length has not claimed its
            // id, so a later one may still use it.
            for (std::size_t i = 1; i < cells.size(); ++i) {
                if (columns[i]) columns[i]->emplace(id, TextOf(cells[i]));
            }
        }
    }
    return table;
}

}  // namespace BroltGame::Localization
