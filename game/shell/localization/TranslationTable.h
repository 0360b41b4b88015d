#pragma once

#include <map>
#include <string>
#include <string_view>

namespace BroltGame::Localization {

/// One language's texts by id.
using Texts = std::map<std::string, std::string, std::less<>>;

/// By language code.
using TranslationTable = std::map<std::string, Texts, std::less<>>;

/// Reads a header of language codes and a line for each id. There is no quoting: in a text, "-" stands for a line break
/// and "*" for a comma. A line or a column that breaks the table is skipped with an error.
TranslationTable ParseTranslationTable(std::string_view csv);

}  // namespace BroltGame::Localization
