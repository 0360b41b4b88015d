#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace BroltGame::Localization::TextUtils {

/// By English rules on every device: "i" becomes "I" on a Turkish one too.
std::string ToUpperEng(std::string_view s);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace BroltGame::Localization::TextUtils
